#pragma once

#include <optional>
#include <span>

#include "core/names.h"
#include "runtime/colour.h"

namespace brinco {

// The colour that a kind of level object lends to each effect that overlaps it, if any.
struct TouchColours {
  using Column = std::optional<Colour> TouchColours::*;

  Kind kind{};
  std::optional<Colour> mote{};
  std::optional<Colour> spark{};
  std::optional<Colour> ring{};
  std::optional<Colour> ray{};
};

std::span<const TouchColours> touch_colours();

}  // namespace brinco

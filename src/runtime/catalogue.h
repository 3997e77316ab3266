#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/geometry.h"
#include "runtime/ids.h"

namespace brinco {

enum Trait : unsigned {
  kSolid = 1U << 0U,        // stops whatever reacts to it
  kFixed = 1U << 1U,        // keeps its sprite and the place of its mask once it is created
  kHidden = 1U << 2U,       // starts invisible
  kOnGui = 1U << 3U,        // is placed, drawn and touched on the GUI layer, and never culled
  kNeverCulled = 1U << 4U,  // stays active wherever the view is
  kFleeting = 1U << 5U,     // culling removes it: frozen for good, such things would pile up
};

struct KindInfo {
  std::string_view name;
  Kind kind{};
  std::optional<Kind> parent{};  // whatever addresses the parent reaches this kind too
  std::string_view sprite{};
  int depth = 0;  // larger is further back
  unsigned traits = 0;

  constexpr bool has(unsigned trait) const { return (traits & trait) != 0; }
};

struct SoundName {
  std::string_view name;
  bool song = true;  // songs are streamed, and only one plays at a time
};

// The names of a game's things. Sprites, rooms and sounds are numbered by their place in the lists.
struct Catalogue {
  std::span<const KindInfo> kinds;
  std::span<const std::string_view> sprites;  // those that code names; the first is empty
  std::span<const std::string_view> rooms;    // the game starts in the first
  std::span<const SoundName> sounds;
  Vec2 gui_size;

  const KindInfo* find_kind(std::string_view name) const {
    const auto found = std::ranges::find(kinds, name, &KindInfo::name);
    return found == kinds.end() ? nullptr : &*found;
  }
};

// The row of a table of kinds that describes `kind`, or null.
template <class Table>
constexpr const auto* find_row(const Table& table, Kind kind) {
  const auto found = std::ranges::find_if(table, [=](const auto& row) { return row.kind == kind; });
  return found == std::end(table) ? nullptr : &*found;
}

}  // namespace brinco

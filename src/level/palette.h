#pragma once

#include <optional>

#include "core/state.h"
#include "runtime/colour.h"

namespace brinco {

constexpr Colour kViolet{128, 0, 255};
constexpr Colour kOrange{255, 128, 0};

// The profile's two effect colours, by their index in `State::color`.
enum class EffectColour { first = 1, second = 2 };

// Nothing if the profile's value is no entry of the effect palette.
std::optional<Colour> effect_colour(const State& state, EffectColour which);

}  // namespace brinco

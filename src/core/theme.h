#pragma once

#include <optional>

#include "core/context.h"

namespace brinco {

// The tile layers of a level, by depth.
constexpr int kNearTiles = 1000;
constexpr int kFirstEffectTiles = 2000;
constexpr int kSecondEffectTiles = 3000;
constexpr int kMiddleTiles = 5000;
constexpr int kFarTiles = 150000;

// The colour of the run's theme; nothing until a trigger or low detail has chosen one.
std::optional<Colour> theme_colour(const State& state);

// Chooses a theme, 1 to 12, and tints the near, middle and far tiles with it.
void set_theme(Game& game, int theme);

// Gives an instance the theme's colour, if there is one.
void take_theme_colour(const State& state, Instance& instance);

}  // namespace brinco

/*
 * Turns the theme number in color[0] into a colour for tiles and instances.
 */
#include "core/theme.h"

namespace brinco {
namespace {

// A theme's place is its number less one: theme 3 is red.
constexpr std::array<Colour, State::kThemes> kThemes{{
    kWhite,
    {128, 128, 128},  // grey
    kRed,
    kBlue,
    kDarkGreen,
    kMagenta,
    kPurple,
    kYellow,
    {128, 0, 0},  // maroon
    kCyan,
    kLime,
    {109, 73, 254},  // blue-violet
}};

}  // namespace

std::optional<Colour> theme_colour(const State& state) {
  if (!is_one_of(state.color[0], 1, kThemes.size())) return std::nullopt;
  return kThemes[static_cast<std::size_t>(state.color[0]) - 1];
}

void set_theme(Game& game, int theme) {
  // Kept even when there are no tiles to tint, so theme_colour answers with it from now on.
  game.state.color[0] = theme;
  if (!game.world.exists(Kind::O_TILES_TEMATICOS)) return;
  for (const int depth : {kMiddleTiles, kFarTiles, kNearTiles}) {
    game.world.tint_tiles(depth, kThemes.at(theme - 1));
  }
}

void take_theme_colour(const State& state, Instance& instance) {
  // Without a theme the instance keeps its own blend and alpha.
  if (const std::optional<Colour> colour = theme_colour(state)) {
    instance.blend = *colour;
    instance.alpha = 1;
  }
}

}  // namespace brinco

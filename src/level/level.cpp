/*
 * Fills the registry with the level's object kinds by handing it to each part's own register
 * function in turn.
 */
#include "level/level.h"

namespace brinco {

void register_level(Registry& registry) {
  register_ambience(registry);
  register_decorations(registry);
  register_emitters(registry);
  register_flame(registry);
  register_flashes(registry);
  register_pieces(registry);
  register_streaks(registry);
  register_tile_layers(registry);
  register_touch_effects(registry);
}

}  // namespace brinco

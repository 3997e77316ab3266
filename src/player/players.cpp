/*
 * Gathers the separate registrations of modes, icons and teleports into one call on a shared
 * registry.
 */
#include "player/players.h"

namespace brinco {

void register_players(Registry& registry) {
  register_ball(registry);
  register_cube(registry);
  register_icons(registry);
  register_ship(registry);
  register_teleports(registry);
  register_ufo(registry);
  register_wave(registry);
}

}  // namespace brinco

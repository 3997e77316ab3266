/*
 * Fills the registry with the core kinds: the animated trigger directly, the others through one
 * register function for each part of the core.
 */
#include "core/core.h"

#include "core/names.h"
#include "core/trigger.h"

namespace brinco {

void register_core(Registry& registry) {
  registry.add<AnimatedTrigger>(Kind::O_ACT);
  register_camera(registry);
  register_endings(registry);
  register_hud(registry);
  register_music(registry);
  register_pacer(registry);
  register_pause(registry);
  register_practice(registry);
  register_rooms(registry);
  register_start_up(registry);
}

}  // namespace brinco

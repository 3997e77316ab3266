#pragma once

#include "runtime/registry.h"

namespace brinco {

// The slot players and the second ball.
void register_extra_players(Registry& registry);

// The spider, the robot, the voider and the swing.
void register_controllers(Registry& registry);

}  // namespace brinco

#pragma once

#include "runtime/registry.h"

namespace brinco {

void register_players(Registry& registry);

// Its parts, each in the file of that name.
void register_ball(Registry& registry);
void register_cube(Registry& registry);
void register_icons(Registry& registry);
void register_ship(Registry& registry);
void register_teleports(Registry& registry);
void register_ufo(Registry& registry);
void register_wave(Registry& registry);

}  // namespace brinco

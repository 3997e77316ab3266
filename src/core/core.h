#pragma once

#include "runtime/registry.h"

namespace brinco {

void register_core(Registry& registry);

// Its parts, each in the file of that name.
void register_camera(Registry& registry);
void register_endings(Registry& registry);
void register_hud(Registry& registry);
void register_music(Registry& registry);
void register_pacer(Registry& registry);
void register_pause(Registry& registry);
void register_practice(Registry& registry);
void register_rooms(Registry& registry);
void register_start_up(Registry& registry);

}  // namespace brinco

#pragma once

#include "runtime/registry.h"

namespace brinco {

// Level objects with behaviour of their own, decorations and effects. Chance and the graphics
// options shape much of what they show, so nothing that they do after creation may reach a player,
// except for re-arming a trigger.
void register_level(Registry& registry);

// Its parts, each in the file of that name.
void register_ambience(Registry& registry);
void register_decorations(Registry& registry);
void register_emitters(Registry& registry);
void register_flame(Registry& registry);
void register_flashes(Registry& registry);
void register_pieces(Registry& registry);
void register_streaks(Registry& registry);
void register_tile_layers(Registry& registry);
void register_touch_effects(Registry& registry);

}  // namespace brinco

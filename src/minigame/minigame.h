#pragma once

#include "runtime/registry.h"

namespace brinco {

// The dodge mini-game: half a minute of attacks to steer through, with nothing scored or saved.
void register_minigame(Registry& registry);

// Its parts, each in the file of that name.
void register_bosses(Registry& registry);
void register_cannons(Registry& registry);
void register_columns(Registry& registry);
void register_cues(Registry& registry);
void register_dodger(Registry& registry);
void register_drifters(Registry& registry);
void register_timetable(Registry& registry);
void register_touch_controls(Registry& registry);
void register_train(Registry& registry);
void register_turrets(Registry& registry);

}  // namespace brinco

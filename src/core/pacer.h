#pragma once

#include <optional>

#include "core/context.h"

namespace brinco {

// The pacer runs through a level at its speed; the player and the camera take their x from it.

// Pixels per frame at the current speed level, whichever way; nothing at an unknown level.
std::optional<double> run_speed(const State& state);

// Null outside levels and during the pause.
inline Instance* find_pacer(const World& world) { return world.first(Kind::object294); }

// Moves an instance to the pacer's x, if there is a pacer.
void keep_pace(const World& world, Instance& instance);
// The same, but to its y as well.
void stand_at_pacer(const World& world, Instance& instance);

// In the next frame, the pacer takes up the speed level and the direction of that moment.
void reapply_pace(const World& world);

}  // namespace brinco

#pragma once

#include <string>
#include <string_view>

#include "core/context.h"

namespace brinco {

// A player whose alarm of this number rings drops a checkpoint where it is.
constexpr int kCheckpointAlarm = 10;

// Plants a flag and saves the whole game as the practice snapshot.
void drop_checkpoint(Game& game, Vec2 position);

// Loads the practice snapshot when the frame ends; without one of this room, restarts the room.
void return_to_checkpoint(Game& game);

std::string take_snapshot(Game& game);

// Goes back to a snapshot of the running room when the frame ends. The profile and practice mode
// stay as they are. False, with nothing changed, for any other bytes.
[[nodiscard]] bool restore_snapshot(Game& game, std::string_view snapshot);

}  // namespace brinco

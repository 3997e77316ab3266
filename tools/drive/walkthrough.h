#pragma once

#include <functional>

#include "tools/support/headless.h"

namespace brinco {

// Plays a room's script from tests/walkthroughs, and calls `run_frame` to run each of its frames.
// Throws if the script is missing or the driver refuses a line of it.
void play_walkthrough(Headless& headless, Room room, const std::function<void()>& run_frame);

}  // namespace brinco

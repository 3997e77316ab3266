#pragma once

#include <vector>

#include "tools/support/headless.h"

namespace brinco {

// The touch may change only on the frames offset, offset + every, and so on, where 0 is the
// level's first frame.
struct Rhythm {
  int every = 1;
  int offset = 0;
};

struct SearchResult {
  enum class Outcome {
    won,
    lost,     // every way that was tried ends in a death
    way_out,  // the player can leave the room before the level's end
  };
  Outcome outcome = Outcome::lost;
  std::vector<int> changes;  // frames: a press, its release, the next press...
  int frames = 0;            // until the level is left, or as far as any try came
  Vec2 place;                // of the player at that point
  int tries = 0;
};

// Searches the real simulation, depth first, for a win. It touches as late and as little as it can.
// The game has to be in a menu, with nothing held.
SearchResult search(Headless& headless, Room level, Rhythm rhythm);

}  // namespace brinco

#pragma once

#include "runtime/geometry.h"
#include "runtime/random.h"

namespace brinco {

constexpr Vec2 kArenaSize{1920, 1080};
constexpr Vec2 kArenaCentre = kArenaSize / 2;

// Attacks keep to the inner lines of a grid, so a player can learn the lanes between them.
constexpr int kArenaCells = 10;  // each way

inline double random_column(Random& random) {
  return kArenaSize.x / kArenaCells * random.integer(1, kArenaCells - 1);
}

inline double random_row(Random& random) {
  return kArenaSize.y / kArenaCells * random.integer(1, kArenaCells - 1);
}

}  // namespace brinco

#pragma once

#include "tests/support/course.h"

namespace brinco {

// A course on which the cube has just been replaced, in mid-air, by a player of any kind.
class Airborne : public Course {
 public:
  static constexpr double kHeight = 600;

  explicit Airborne(Kind player_kind, int gravity = 1) {
    start();
    Instance& cube = player();
    world.create(player_kind, {cube.position.x, kHeight});
    world.destroy(cube);
    state.gravedad = gravity;
    run(2);
  }
};

}  // namespace brinco

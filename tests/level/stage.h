#pragma once

#include "tests/support/course.h"

namespace brinco {

// A running level with no player and a pacer that stands still, for watching level objects.
class Stage : public Course {
 public:
  static constexpr Vec2 kSpot{700, 650};  // in view

  void open() {
    start();
    world.destroy_all(Kind::O_CONTROL_PLAYERS_ALV_XD);
    run();  // the player has asked the pacer to take up its speed once more
    pacer().velocity = {};
    run_until([&] { return !world.exists(Kind::O_RAYITO_XD); });
  }

  Instance& make(Kind kind, Vec2 position = kSpot) { return world.create(kind, position); }

  // Runs until the instance is gone, and returns how many frames that took.
  int life_of(const Instance& instance) {
    return run_until([this, kind = instance.kind(), id = instance.id()] {
      return std::ranges::count(list(kind), id, &Instance::id) == 0;
    });
  }
};

}  // namespace brinco

#pragma once

#include "tests/support/rig.h"

namespace brinco {

// A game in one of its menu rooms, worked by tapping what the room shows.
class MenuRig : public Rig {
 public:
  static constexpr int kSettlingFrames = 65;  // outlasts a slide, or both transitions in a row

  explicit MenuRig(Room room, const Options& options = {}) : Rig(options) { visit(room); }

  void visit(Room room) {
    enter(room);
    run(kSettlingFrames);
    take_calls();
  }

  // Taps the first instance of a kind, and stops in the frame of the release.
  void tap_on(Kind kind) {
    const Vec2 point = the(kind).position;
    EXPECT_TRUE(world.view().rect().contains(Rect::at(point, {}))) << name_of(kind);
    tap(point);
  }

  // Taps each in turn, and waits for what it sets going.
  void use(std::initializer_list<Kind> kinds) {
    for (const Kind kind : kinds) {
      tap_on(kind);
      run(kSettlingFrames);
    }
  }

  bool on_screen(Kind kind) const {
    return world.view().rect().overlaps(world.shape_of(the(kind)).bounds());
  }

  // How many frames pass before the first frame of `room` starts.
  int frames_before(Room room) {
    return run_until([&] { return world.room() == room; }) - 1;
  }
};

}  // namespace brinco

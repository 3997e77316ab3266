#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <ostream>

#include "tools/support/headless.h"

namespace brinco {

// A headless game with hands: tests give it input, run frames and look at the outcome.
class Rig : public Headless {
 public:
  Rig() : Rig(Options{}) {}
  explicit Rig(const Options& options) : Headless(options) {}

  // Runs the room's first frame.
  void enter(Room room);
  // Runs frames until `done` holds, and returns how many; fails the test after `limit`.
  int run_until(const std::function<bool()>& done, int limit = 1000);

  // Input for the next frame. Points are on the screen.
  void press(Vec2 point = kScreenSize / 2, int pointer = 0, Button button = Button::primary);
  void release(int pointer = 0, Button button = Button::primary);
  // These run two frames: that of the press, and that of the release.
  void tap(Vec2 point = kScreenSize / 2);
  void type(Key key);

  // The first active instance of a kind; throws if there is none.
  Instance& the(Kind kind) const;
  double field(Instance& instance, std::string_view name) const;

  // The service calls since the last time of asking.
  CallLog take_calls();
  // What the profile file holds under a key such as "global.sonido[00]"; NaN if nothing.
  double saved(const std::string& key) const;

  World& world = game.world;
  State& state = game.state;
};

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Colour colour, std::ostream* out);
std::string name_of(Kind kind);

}  // namespace brinco

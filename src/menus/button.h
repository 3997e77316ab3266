#pragma once

#include <span>

#include "menus/panels.h"

namespace brinco {

constexpr int kClosingFrames = 30;  // by then the closing transition has darkened the screen
constexpr int kLeavingFrames = 19;  // the wait of a button that leaves without it

// What sets one kind of button apart from the others.
struct ButtonRule {
  Kind kind;
  void (*action)(Game&, Instance& button) = nullptr;
  int delay = 1;         // frames from the last release to the action
  bool closes = false;   // plays the closing transition meanwhile
  bool guarded = true;   // takes no release while the opening transition plays
  Colour tint = kWhite;  // while it is held
  int frame = 0;         // of its sprite
  bool keeps_placed_scale = false;
};

// Swells under a finger, and acts a little after the finger lifts.
class MenuButton : public Slider {
 public:
  explicit MenuButton(const ButtonRule& rule) : rule_(rule) {}

  void on_create(Game& game) override;
  void on_alarm(Game& game, int alarm) override;
  void on_pointer_held(Game& game) override;
  void on_pointer_released(Game& game) override;
  void on_pointer_leave(Game&) override { rest(); }
  void on_global_pointer_released(Game&) override { rest(); }

 protected:
  const ButtonRule& rule() const { return rule_; }
  bool ready(const State& state) const { return !rule_.guarded || !state.mensajes; }
  void act_in(int frames);

 private:
  void rest();

  ButtonRule rule_;
};

void add_buttons(Registry& registry, std::span<const ButtonRule> rules);

// The action of a button that leads to another room.
template <Room Target>
void go_to(Game& game, Instance& /*button*/) {
  game.world.go_to(Target);
}

// A button that leads to another room behind the closing transition.
template <Room Target>
constexpr ButtonRule exit_to(Kind kind, Colour tint = kWhite) {
  return {
      .kind = kind, .action = go_to<Target>, .delay = kClosingFrames, .closes = true, .tint = tint};
}

}  // namespace brinco

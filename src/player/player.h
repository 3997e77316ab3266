#pragma once

#include "player/families.h"
#include "player/runner.h"

namespace brinco {

// The invisible body that reads the touch and reacts to the level; an icon shows it. Each mode
// derives from this and adds its physics.
class Player : public Runner {
 public:
  struct Mode {
    const Family& family;
    Kind icon;
    int code;       // what a teleport stores, and so the player that comes out of it
    int trail_cap;  // squares of each colour
  };

  explicit Player(const Mode& mode) : mode_(mode) {}
  const Mode& mode() const { return mode_; }

  void on_create(Game& game) override;
  void on_destroy(Game& game) override;
  void on_alarm(Game& game, int alarm) override;
  void on_outside_room(Game& game) override;
  void on_collision(Game& game, Kind touched, Instance& other) override;
  void on_draw_begin(Game& game) override;

  // What the reactions leave to the mode.
  virtual void land(Game& game, Kind block);
  virtual void after_gravity_portal(Game&) {}

 protected:
  void replace_icons(World& world) const;
  // Makes the icon again if a predecessor took it along, and returns it.
  Instance& ensure_icon(World& world) const;
  void leave_trail(Game& game) const;

  static void wrap_icon_angle(State& state);
  // False if the angle is not near enough to a quarter turn.
  static bool snap_icon_angle(State& state);

 private:
  const Mode& mode_;
};

// The kinds of level object that players react to.
std::vector<Kind> touchable_kinds();

template <class T>
void add_player(Registry& registry, Kind kind, const Player::Mode& mode) {
  registry.add<T>(kind, std::cref(mode)).reacts_to(touchable_kinds());
}

}  // namespace brinco

// Shots and mines: enemies that set off in a random direction and spin as they go.

#include "minigame/arena.h"
#include "minigame/enemy.h"
#include "minigame/minigame.h"

namespace brinco {
namespace {

struct Drift {
  double speed;  // px per frame
  double spin;   // degrees per frame: counterclockwise on the way up, clockwise on the way down
  double scale = 1;
};

class Drifter : public Enemy {
 public:
  explicit Drifter(const Drift& drift) : drift_(drift) {}

  void on_create(Game& game) override {
    velocity = heading(kDirectionStep * game.random.integer(1, kDirections)) * drift_.speed;
    set_scale(drift_.scale);
  }
  void on_step(Game&) override {
    angle += below(angle_of(velocity), kFullTurn / 2) ? drift_.spin : -drift_.spin;
  }

 private:
  // More than a full turn, so the first four directions come up twice as often.
  static constexpr int kDirections = 40;
  static constexpr double kDirectionStep = 10;  // degrees

  Drift drift_;
};

class Shot : public Drifter {
 public:
  using Drifter::Drifter;

  void on_outside_room(Game& game) override { game.world.destroy(*this); }
};

// Each mine lays the next, so they keep coming until all are removed at once.
class Mine : public Drifter {
 public:
  using Drifter::Drifter;

  void on_create(Game& game) override {
    Drifter::on_create(game);
    position = {random_column(game.random), random_row(game.random)};
    activado = false;
    alarms.set(kLayNext, kLayingFrames);
    alarms.set(kArm, kArmingFrames);
  }
  void on_alarm(Game& game, int alarm) override {
    if (alarm == kLayNext) game.world.create(Kind::O_ENE_04);
    if (alarm == kArm) activado = true;
  }
  void on_animation_end(Game& game) override { game.world.destroy(*this); }
  void on_destroy(Game& game) override {
    game.world.play({Effect::Type::smoke, Effect::Size::large, kRed}, position);
  }

 private:
  enum Alarm { kLayNext, kArm };
  static constexpr int kLayingFrames = 12;
  static constexpr int kArmingFrames = 15;
};

}  // namespace

void register_drifters(Registry& registry) {
  registry.add<Shot>(Kind::O_ENE_02, Drift{.speed = 18, .spin = 7, .scale = 0.3});
  registry.add<Shot>(Kind::O_ENE_09, Drift{.speed = 20, .spin = 10, .scale = 0.75});
  registry.add<Mine>(Kind::O_ENE_04, Drift{.speed = 3, .spin = 5});
}

}  // namespace brinco

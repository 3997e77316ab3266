// Attacks along the grid's columns: rockets from below, and strikes from above.

#include "minigame/arena.h"
#include "minigame/enemy.h"
#include "minigame/minigame.h"

namespace brinco {
namespace {

class Launcher : public Enemy {
 public:
  void on_create(Game&) override { alarms.set(0, kReloadFrames); }
  void on_alarm(Game& game, int) override {
    game.world.create(Kind::O_ENE_06_REAL, {random_column(game.random), kLaunchY});
    alarms.set(0, kReloadFrames);
  }

 private:
  static constexpr int kReloadFrames = 10;
  static constexpr double kLaunchY = 1200;  // just out of sight
};

class Rocket : public Enemy {
 public:
  void on_create(Game&) override {
    velocity.y = -kSpeed;
    alarms.set(0, kFlightFrames);
  }
  void on_alarm(Game& game, int) override { game.world.destroy(*this); }

 private:
  static constexpr double kSpeed = 20;  // px per frame
  static constexpr int kFlightFrames = 90;
};

// Marks its column, hits it for a moment, fades, and hands over to the next strike.
class Strike : public Enemy {
 public:
  void on_create(Game&) override {
    activado = false;
    alarms.set(kHit, kWarningFrames);
    alarms.set(kFade, kWarningFrames + kHitFrames);
  }
  void on_alarm(Game&, int alarm) override { activado = alarm == kHit; }
  void on_animation_end(Game& game) override {
    game.world.create(Kind::O_ENE_07, {random_column(game.random), 0});
    game.world.destroy(*this);
  }

 private:
  enum Alarm { kHit, kFade };
  static constexpr int kWarningFrames = 15;
  static constexpr int kHitFrames = 5;
};

}  // namespace

void register_columns(Registry& registry) {
  registry.add<Launcher>(Kind::O_ENE_06);
  registry.add<Rocket>(Kind::O_ENE_06_REAL);
  registry.add<Strike>(Kind::O_ENE_07);
}

}  // namespace brinco

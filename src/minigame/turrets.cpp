// Turrets stand still and spray shots. They are harmless until they first fire.

#include "minigame/enemy.h"
#include "minigame/minigame.h"

namespace brinco {
namespace {

constexpr int kReloadFrames = 7;

class Turret : public Enemy {
 public:
  void on_alarm(Game& game, int) override {
    alarms.set(0, kReloadFrames);
    activado = true;
    game.world.create(Kind::O_ENE_02, position);
  }

 protected:
  void hold_fire(int frames) {
    activado = false;
    alarms.set(0, frames);
  }
};

class SpinningTurret : public Turret {
 public:
  void on_create(Game&) override { hold_fire(kReloadFrames); }
  void on_step(Game&) override { angle += kSpin; }

 private:
  static constexpr double kSpin = 20;  // degrees per frame
};

// Fires a large shot with every small one.
class GrowingTurret : public Turret {
 public:
  void on_create(Game&) override {
    hold_fire(kFirstShotFrames);
    set_scale(0);
  }
  void on_alarm(Game& game, int alarm) override {
    Turret::on_alarm(game, alarm);
    game.world.create(Kind::O_ENE_09, position);
  }
  void on_step(Game&) override {
    if (below(scale.x, 1)) set_scale(scale.x + kGrowth);
  }

 private:
  static constexpr int kFirstShotFrames = 10;
  static constexpr double kGrowth = 0.05;  // of the full size, per frame
};

}  // namespace

void register_turrets(Registry& registry) {
  registry.add<SpinningTurret>(Kind::O_ENE_01);
  registry.add<GrowingTurret>(Kind::O_ENE_10);
}

}  // namespace brinco

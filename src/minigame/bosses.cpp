// Two bosses meet in the middle of the arena and merge into a third.

#include "minigame/arena.h"
#include "minigame/enemy.h"
#include "minigame/minigame.h"

namespace brinco {
namespace {

// Its twin from the right is a plain enemy.
class LeftBoss : public Enemy {
 public:
  void on_collision(Game& game, Kind, Instance& twin) override {
    game.world.destroy(*this);
    game.world.destroy(twin);
    game.world.create(Kind::O_BOSS_03, kArenaCentre);
  }
};

// Turns once around, then shrinks away.
class MergedBoss : public Enemy {
 public:
  void on_step(Game& game) override {
    if (below(angle, kFullTurn)) {
      angle += kSpin;
    } else if (above(scale.x, 0)) {
      set_scale(scale.x - kShrinkage);
    } else {
      game.world.destroy(*this);
    }
  }
  void on_outside_room(Game& game) override { game.world.destroy(*this); }

 private:
  static constexpr double kSpin = 1;          // degrees per frame
  static constexpr double kShrinkage = 0.03;  // of the full size, per frame
};

}  // namespace

void register_bosses(Registry& registry) {
  registry.add<LeftBoss>(Kind::O_BOSS_01).reacts_to({Kind::O_BOSS_02});
  registry.add<MergedBoss>(Kind::O_BOSS_03);
}

}  // namespace brinco

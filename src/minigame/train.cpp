// A train of twenty enemies that circles the arena on the room's path.

#include "minigame/enemy.h"
#include "minigame/minigame.h"

namespace brinco {
namespace {

class Carriage : public Enemy {
 public:
  explicit Carriage(double spin) : spin_(spin) {}

  void on_create(Game& game) override { game.world.follow_path(*this, "enemy_path", kSpeed); }
  void on_step(Game&) override { angle += spin_; }

 private:
  static constexpr double kSpeed = 20;  // px per frame

  double spin_;  // degrees per frame
};

// Calls the followers out one by one. The path is as long as the whole train, which closes the
// ring.
class TrainHead : public Carriage {
 public:
  using Carriage::Carriage;

  void on_create(Game& game) override {
    Carriage::on_create(game);
    alarms.set(0, kGapFrames);
  }
  void on_alarm(Game& game, int) override {
    if (crear >= kFollowers) return;
    alarms.set(0, kGapFrames);
    game.world.create(Kind::O_ENE_REAL);
    ++crear;
  }

  template <class Archive>
  void serialize(Archive& archive) {
    Carriage::serialize(archive);
    archive(bounded(CEREAL_NVP(crear), 0, kFollowers));
  }

 private:
  static constexpr int kFollowers = 19;
  static constexpr int kGapFrames = 15;

  int crear = 0;  // followers made so far
};

}  // namespace

void register_train(Registry& registry) {
  registry.add<TrainHead>(Kind::O_ENE_05, /*spin=*/3.0);
  registry.add<Carriage>(Kind::O_ENE_REAL, /*spin=*/5.0);
}

}  // namespace brinco

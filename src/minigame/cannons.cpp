/*
 * Moves a pair of cannons under one shared order. The left cannon holds it in `entra` and the
 * right one reads it there on each step, so `order_cannons` writes to the left alone. Each step
 * turns the order into a velocity and an eye frame, and adds a shot while the order is to fire.
 * Creating a right cannon starts the approach, and the left one changes that to fire on arrival.
 */
#include "minigame/cannons.h"

#include "minigame/arena.h"
#include "minigame/enemy.h"
#include "minigame/minigame.h"

namespace brinco {
namespace {

struct Station {
  double beyond_corner;  // px outward
  double speed;          // px per frame
};

// Where a cannon heads, by CannonOrder. It never stops: once there, it shakes about the spot.
constexpr Station kStations[] = {
    {.beyond_corner = 0, .speed = 1.84},
    {.beyond_corner = 0, .speed = 30},
    {.beyond_corner = 1000, .speed = 10},
};

class Cannon : public Enemy {
 public:
  void on_create(Game&) override {
    activado = false;
    show(Sprite::S_ENE_03, kEyeShut, 0);
  }

 protected:
  // `outward` is -1 for the left corner and 1 for the right.
  void obey(Game& game, CannonOrder order, double outward) {
    const Station& station = kStations[index_of(order)];
    // Both corners are at y 0. On retreat the left cannon heads for 960 - (960 + 1000) = -1000 and
    // the right one for 960 + 1960 = 2920; otherwise they head for 0 and 1920.
    const Vec2 target{kArenaCentre.x + outward * (kArenaCentre.x + station.beyond_corner), 0};
    velocity = heading(angle_of(target - position)) * station.speed;

    activado = order == CannonOrder::fire;
    // A retreating cannon keeps the eye it had, though `activado` is already false.
    if (order != CannonOrder::retreat) set_frame(activado ? kEyeOpen : kEyeShut);
    // Runs on every step under the fire order, so each cannon adds one O_ENE_09 per step.
    if (activado) game.world.create(Kind::O_ENE_09, position);
  }

 private:
  enum Frame { kEyeShut, kEyeOpen };
};

class LeftCannon : public Cannon {
 public:
  void on_step(Game& game) override {
    // Coming from the left, the cannon passes x 0 only because it overshoots its corner. If it
    // were made to stop there, this test would not be met.
    if (entra == CannonOrder::approach && above(position.x, 0)) entra = CannonOrder::fire;
    obey(game, entra, -1);
  }

  template <class Archive>
  void serialize(Archive& archive) {
    // The right cannon has no order of its own to save, since it reads this one.
    Cannon::serialize(archive);
    archive(CEREAL_NVP(entra));
  }

  CannonOrder entra = CannonOrder::approach;  // what both cannons are doing
};

class RightCannon : public Cannon {
 public:
  void on_create(Game& game) override {
    Cannon::on_create(game);
    scale = {-1, 1};
    order_cannons(game.world, CannonOrder::approach);
  }
  void on_step(Game& game) override {
    // With no left cannon the pointer is null, and the right one keeps its last velocity.
    if (const auto* left = dynamic_cast<LeftCannon*>(game.world.first(Kind::O_ENE_03))) {
      obey(game, left->entra, 1);
    }
  }
};

}  // namespace

void order_cannons(const World& world, CannonOrder order) {
  world.each(Kind::O_ENE_03,
             [=](Instance& left) { dynamic_cast<LeftCannon&>(left).entra = order; });
}

void register_cannons(Registry& registry) {
  registry.add<LeftCannon>(Kind::O_ENE_03);
  registry.add<RightCannon>(Kind::O_ENE_08);
}

}  // namespace brinco

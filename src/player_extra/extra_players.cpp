// These play as the cube and the ball do. Their families in player/families.h say how they differ.

#include "player_extra/extra_players.h"

#include "core/practice.h"
#include "player/ball.h"
#include "player/cube.h"

namespace brinco {
namespace {

constexpr Player::Mode kSlots6And7{
    .family = kSlots6And7Family, .icon = Kind::O_CUBE_PRIMARIO, .code = 1, .trail_cap = 6};
constexpr Player::Mode kSlot8{
    .family = kSlot8Family, .icon = Kind::O_CUBE_PRIMARIO, .code = 1, .trail_cap = 6};
constexpr Player::Mode kSecondBall{
    .family = kSlot8Family, .icon = Kind::O_GRAVITY_PRIMARIO, .code = 4, .trail_cap = 6};

// Drops a checkpoint on Z, in practice mode or not.
class SecondBall : public Ball {
 public:
  using Ball::Ball;

  void on_key_released(Game& game, Key key) override {
    if (key == Key::z) drop_checkpoint(game, position);
  }
};

}  // namespace

void register_extra_players(Registry& registry) {
  add_player<Cube>(registry, Kind::O_PLAYER_06, kSlots6And7);
  add_player<Cube>(registry, Kind::O_PLAYER_07, kSlots6And7);
  add_player<Cube>(registry, Kind::O_PLAYER_08, kSlot8);
  add_player<SecondBall>(registry, Kind::O_PLAYER_04_new, kSecondBall);
}

}  // namespace brinco

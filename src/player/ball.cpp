/*
 * Runs the ball player: the begin step turns a touch into a gravity flip, the step keeps pace,
 * publishes its size for the icon and applies the fall, and landing brings it to rest.
 */
#include "player/ball.h"

#include "core/pacer.h"
#include "core/touch.h"
#include "player/players.h"

namespace brinco {
namespace {

constexpr double kFlipSpeed = 6;  // px per frame

constexpr Player::Mode kBall{
    .family = kBasicFamily, .icon = Kind::O_GRAVITY_PRIMARIO, .code = 4, .trail_cap = 6};

}  // namespace

void Ball::on_begin_step(Game& game) {
  State& state = game.state;
  leave_trail(game);
  // A touch begun in the air still flips on landing, but one held since the last flip does not.
  if (touch_held(game.input) && !salto && grounded(game)) {
    salto = true;
    state.gravedad = -state.gravedad;
    // Uses the sign just reversed, so gravity going from 1 to -1 gives -6, which is upward, away
    // from the floor.
    velocity.y = kFlipSpeed * state.gravedad;
  }
  if (touch_released(game.input)) {
    salto = false;
    state.modo.flight = Flight::normal;
  }
}

void Ball::on_step(Game& game) {
  State& state = game.state;
  ensure_icon(game.world);
  if (state.juego == RoomType::menu) game.world.view().followed = Kind::O_PLAYER_04;
  keep_pace(game.world, *this);
  state.xang = 0;  // its icon spins by itself
  state.teni = tamano;
  carry_flame(game.world);
  die_against(game, Kind::O_PISO_01, kFarReach);
  if (state.modo.flight == Flight::normal) fall_if_airborne(game);
}

void Ball::land(Game& game, Kind /*block*/) {
  come_to_rest(game);
  die_against(game, Kind::O_BLOQUE_SOLIDO, kFarReach);
}

void register_ball(Registry& registry) { add_player<Ball>(registry, Kind::O_PLAYER_04, kBall); }

}  // namespace brinco

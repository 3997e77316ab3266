#include "player/cube.h"

#include "core/touch.h"
#include "player/players.h"

namespace brinco {
namespace {

constexpr double kJumpSpeed = 19;    // px per frame
constexpr double kJumpReach = 3;     // a surface this close still counts as ground
constexpr double kRisingSpeed = 10;  // px per frame
constexpr double kAirTurn = 7;       // degrees per frame
constexpr double kFlightTurn = 10;   // degrees per frame

constexpr Player::Mode kCube{
    .family = kBasicFamily, .icon = Kind::O_CUBE_PRIMARIO, .code = 1, .trail_cap = 5};

}  // namespace

void Cube::on_create(Game& game) {
  Player::on_create(game);
  if (!mode().family.plain) game.world.create(Kind::O_RAYITO_XD, position);
}

void Cube::on_begin_step(Game& game) {
  carry_flame(game.world);
  if (game.state.modo.flight == Flight::normal) die_against(game, Kind::O_PISO_01, kNearReach);
  if (!touch_released(game.input)) return;

  game.state.modo.flight = Flight::normal;
  if (mode().family.plain) return;
  // The icon puts its own picture back in its step; a special cube then plays from the start.
  game.world.each(mode().icon, [](Instance& icon) { icon.show(Sprite::S_PLAYER_01, 1, -1); });
}

void Cube::on_step(Game& game) {
  leave_trail(game);
  game.world.view().followed = Kind::O_PLAYER_01;
  position.x = ensure_icon(game.world).position.x;  // the pacer's, as the last frame left it
  game.state.teni = tamano;
  wrap_icon_angle(game.state);
  die_against(game, Kind::O_PISO_01, kFarReach);

  switch (game.state.modo.flight) {
    case Flight::normal:
      return fall_and_turn(game);
    case Flight::rising:
      return rise(game);
    case Flight::straight:
      return fly_straight(game.state);
  }
}

// Runs after the landing, so a held touch jumps again in the frame it lands.
void Cube::on_end_step(Game& game) {
  if (touch_held(game.input) && grounded(game, kJumpReach)) {
    velocity.y = -kJumpSpeed * game.state.gravedad;
  }
  set_scale(tamano);
}

void Cube::fall_and_turn(Game& game) {
  State& state = game.state;
  if (airborne(game)) {
    state.xang -= kAirTurn * state.forward() * state.gravedad;
    gravity.y = kGravity * state.gravedad;
  } else {
    snap_icon_angle(state);
  }
}

void Cube::rise(Game& game) {
  if (!airborne(game)) return;
  game.state.xang -= kFlightTurn * game.state.gravedad;
  velocity.y = -kRisingSpeed * game.state.gravedad;
}

void Cube::fly_straight(State& state) {
  state.xang -= kFlightTurn;
  gravity.y = 0;
  velocity.y = 0;
}

void register_cube(Registry& registry) { add_player<Cube>(registry, Kind::O_PLAYER_01, kCube); }

}  // namespace brinco

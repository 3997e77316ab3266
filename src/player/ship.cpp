#include "core/pacer.h"
#include "core/touch.h"
#include "player/player.h"
#include "player/players.h"

namespace brinco {
namespace {

constexpr double kThrust = 0.45;  // px per frame per frame, climbing or sinking
constexpr double kTopSpeed = 12;  // px per frame
constexpr double kTilt = 3;       // degrees per px per frame

constexpr Player::Mode kShip{
    .family = kBasicFamily, .icon = Kind::O_NAVE_PRIMARIO, .code = 2, .trail_cap = 4};

// Climbs while a touch is held, and sinks otherwise.
class Ship : public Player {
 public:
  using Player::Player;

  void on_create(Game& game) override {
    game.world.create(Kind::O_RAYITO_XD, position);
    replace_icons(game.world);
    // First the mask: at its full size it would reach into the floor that the ship is made on.
    face_the_run(game.state);
    die_against(game, Kind::O_PISO_01, kFarReach);
  }

  void on_begin_step(Game& game) override {
    carry_flame(game.world);
    die_against(game, Kind::O_BLOQUE_SOLIDO, kFarReach);
    leave_trail(game);
    if (game.state.modo.flight == Flight::normal) die_against(game, Kind::O_PISO_01, kNearReach);
    velocity.y = std::clamp(velocity.y, -kTopSpeed, kTopSpeed);
    face_the_run(game.state);
  }

  void on_step(Game& game) override {
    State& state = game.state;
    ensure_icon(game.world);
    state.xang = -kTilt * velocity.y * state.forward();
    if (state.juego == RoomType::menu) game.world.view().followed = Kind::P_NAVE_NORMAL;
    keep_pace(game.world, *this);
    state.teni = tamano;
    gravity.y = (touch_held(game.input) ? -kThrust : kThrust) * state.gravedad;
  }

  void on_end_step(Game& game) override {
    die_against(game, Kind::O_BLOQUE_SOLIDO, kFarReach);
    set_scale(tamano);
  }

 private:
  void face_the_run(const State& state) {
    scale = {tamano * state.forward(), tamano * state.gravedad};
  }
};

}  // namespace

void register_ship(Registry& registry) { add_player<Ship>(registry, Kind::O_PLAYER_02, kShip); }

}  // namespace brinco

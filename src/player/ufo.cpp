#include "core/pacer.h"
#include "core/touch.h"
#include "player/player.h"
#include "player/players.h"

namespace brinco {
namespace {

constexpr double kHopSpeed = 12;     // px per frame
constexpr double kUfoGravity = 0.8;  // px per frame per frame
constexpr double kTopFallSpeed = 8;  // px per frame

constexpr Player::Mode kUfo{
    .family = kBasicFamily, .icon = Kind::O_UFO_PRIMARIO, .code = 3, .trail_cap = 6};

// Hops on every press, on the ground or in the air.
class Ufo : public Player {
 public:
  using Player::Player;

  void on_begin_step(Game& game) override {
    carry_flame(game.world);
    if (touch_pressed(game.input)) velocity.y = -kHopSpeed * game.state.gravedad;
    if (touch_released(game.input)) game.state.modo.flight = Flight::normal;
  }

  void on_step(Game& game) override {
    ensure_icon(game.world);
    keep_pace(game.world, *this);
    game.state.teni = tamano;
    die_against(game, Kind::O_PISO_01, kFarReach);
    if (!airborne(game)) return;

    const double down = game.state.gravedad;
    gravity.y = kUfoGravity * down;
    velocity.y = std::min(velocity.y * down, kTopFallSpeed) * down;
  }

  void on_end_step(Game& game) override {
    leave_trail(game);
    use_tight_mask();
  }
};

}  // namespace

void register_ufo(Registry& registry) { add_player<Ufo>(registry, Kind::O_PLAYER_03, kUfo); }

}  // namespace brinco

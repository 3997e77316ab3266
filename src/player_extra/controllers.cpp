/*
 * Implements four runners on top of Controller that differ in how they answer a touch. The begin
 * step turns the touch into a change of shared state, such as `gravedad` or `vuela`, and the step
 * turns that state into vertical motion. Floor contacts come through Controller::on_collision,
 * which calls the virtual land. The number each constructor passes on is the mode code left in
 * teleport A, which decides the player that comes out.
 */
#include "core/pacer.h"
#include "core/touch.h"
#include "player_extra/controller.h"
#include "player_extra/extra_players.h"

namespace brinco {
namespace {

// Rises for as long as a touch from the ground lasts.
class Robot : public Controller {
 public:
  Robot() : Controller(6) {}

  void on_create(Game& game) override {
    Controller::on_create(game);
    // The flag lives in the shared State, so a value left from earlier would otherwise make a new
    // robot rise at once.
    game.state.vuela = false;
  }

  void on_begin_step(Game& game) override {
    if (game.state.full_detail()) leave_trail(game, kTrailCap);
    die_against(game, Kind::O_PISO_01, kNearReach);
    // The ground is needed just to start; the flag then keeps the robot rising in the air until
    // the release.
    if (touch_held(game.input) && grounded(game)) game.state.vuela = true;
  }

  void on_step(Game& game) override {
    keep_up(game);
    take_view_in_menus(game);
    if (game.state.vuela) {
      velocity.y = -kRisingSpeed * game.state.gravedad;
    } else {
      fall_if_airborne(game);
    }
    // Tested after the velocity is set, so the step that sees the release still rises and the fall
    // begins in the next.
    if (touch_released(game.input)) game.state.vuela = false;
  }

 private:
  static constexpr double kRisingSpeed = 10;  // px per frame
};

// Flips gravity once per touch, and shoots unseen to the other surface.
class Spider : public Controller {
 public:
  Spider() : Controller(7) {}

  void on_begin_step(Game& game) override {
    State& state = game.state;
    die_against(game, Kind::O_PISO_01, kNearReach);
    // `salto` stays set until the release, so holding the touch after landing on the other surface
    // does not flip again.
    if (!touch_held(game.input) || salto || !grounded(game)) return;
    salto = true;
    state.modo.landed = false;
    state.gravedad = -state.gravedad;
    // Uses the gravity already flipped, so it moves off the old surface: from a floor, `gravedad`
    // goes from 1 to -1 and y changes by -5.
    position.y += kLiftOff * state.gravedad;
  }

  void on_step(Game& game) override {
    State& state = game.state;
    keep_up(game);
    take_view_in_menus(game);
    if (state.modo.landed) {
      fall_if_airborne(game);
    } else {
      alpha = 0;
      if (airborne(game)) velocity.y = kDropSpeed * state.gravedad;
    }
    // Comes after the branch above, so a release in mid-flight makes the spider visible again in
    // the same step and leaves the rest to an ordinary fall.
    if (touch_released(game.input)) {
      state.modo.landed = true;
      salto = false;
      alpha = 1;
    }
  }

  void on_end_step(Game& game) override {
    // With no value from run_speed, velocity.x stays as it is.
    if (const auto speed = run_speed(game.state)) velocity.x = *speed * game.state.forward();
  }

  template <class Archive>
  void serialize(Archive& archive) {
    Controller::serialize(archive);
    // Saved so that a snapshot restored in the middle of a touch does not allow a second flip.
    archive(CEREAL_NVP(salto));
  }

 private:
  static constexpr double kLiftOff = 5;     // px
  static constexpr double kDropSpeed = 45;  // px per frame

  void land(Game& game) override {
    alpha = 1;
    Controller::land(game);
  }

  bool salto = false;  // it has flipped during this touch
};

// Reverses gravity on every tap, and swings between floor and ceiling.
class Swing : public Controller {
 public:
  Swing() : Controller(8) {}

  void on_begin_step(Game& game) override {
    die_against(game, Kind::O_PISO_01, kNearReach);
    // Has no test for the ground, so a tap also works in the air.
    if (touch_pressed(game.input)) game.state.gravedad = -game.state.gravedad;
  }

  void on_step(Game& game) override {
    if (game.state.full_detail()) leave_trail(game, kTrailCap);
    keep_up(game);
    take_view_in_menus(game);
    const double down = game.state.gravedad;
    gravity.y = kSwingGravity * down;
    // Multiplying by `down` makes positive mean falling under either gravity, so the limit applies
    // to rising alone. With `down` -1, a velocity of 20 becomes -20, is limited to -15, and turns
    // back into 15.
    velocity.y = std::max(velocity.y * down, -kTopRisingSpeed) * down;
  }

 private:
  static constexpr double kSwingGravity = 0.6;   // px per frame per frame
  static constexpr double kTopRisingSpeed = 15;  // px per frame
  static constexpr double kRollingSpeed = 10;    // px per frame, rightward whatever the run does
  static constexpr double kLandingReach = 1;     // px

  void land(Game& game) override {
    velocity.x = kRollingSpeed;
    close_gap(game, kLandingReach);
  }
};

// On a tap, passes through the block it stands on and clings to its other side.
class Voider : public Controller {
 public:
  Voider() : Controller(9) {}

  void on_create(Game& game) override {
    Controller::on_create(game);
    set_scale(tamano);
  }
  void on_destroy(Game& game) override { game.world.destroy_all(Kind::O_FLAMITA_XD); }

  void on_begin_step(Game& game) override {
    if (game.state.full_detail()) leave_square(game, Kind::o_cuadrado_blanco_2, kTrailCap);
    leave_square(game, Kind::o_cuadrado_blanco_xddd, kTrailCap);
    if (!touch_pressed(game.input) || !grounded(game)) return;
    // Must come before the flip: with `gravedad` 1 it moves 105 px down through the block, and the
    // reversed gravity then pulls the voider up against the underside.
    position.y += kWarp * game.state.gravedad;
    game.state.gravedad = -game.state.gravedad;
  }

  void on_step(Game& game) override {
    keep_up(game);
    if (const Instance* perch = game.world.first(Kind::P_GRAVITY_NORMAL)) {
      game.world.each(Kind::O_FLAMITA_XD,
                      [&](Instance& flame) { flame.position = perch->position; });
    }
    if (game.state.modo.flight == Flight::normal) fall_if_airborne(game);
  }

 private:
  static constexpr double kWarp = 105;  // px

  void land(Game& game) override {
    come_to_rest(game);
    // Differs from Controller::land in testing with the far reach.
    die_against(game, Kind::O_PISO_01, kFarReach);
  }
};

}  // namespace

void register_controllers(Registry& registry) {
  // Controller::on_collision takes whatever is not O_PISO_01 for a teleport entry and destroys it,
  // so a kind added here needs a case there.
  const std::vector touchable{Kind::O_PISO_01, Kind::O_TELEPORT_ENTRADA};
  registry.add<Robot>(Kind::P_ROBOT_NORMAL).reacts_to(touchable);
  registry.add<Spider>(Kind::P_SPIDER_NORMAL).reacts_to(touchable);
  registry.add<Swing>(Kind::P_SWING_NORMAL).reacts_to(touchable);
  registry.add<Voider>(Kind::P_VOIDER_NORMAL).reacts_to(touchable);
}

}  // namespace brinco

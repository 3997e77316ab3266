#include "core/pacer.h"
#include "core/touch.h"
#include "player/player.h"
#include "player/players.h"

namespace brinco {
namespace {

constexpr double kHeading = 35;  // degrees from level, whatever the speed
constexpr int kSettleAlarm = 5;
constexpr std::array kStrokeWidths{25.0, 30.0, 35.0, 40.0};  // px at size 1

constexpr Kind kTrailBreakers[] = {Kind::O_PORTAL_DERECHA, Kind::O_PORTAL_IZQUIERDA,
                                   Kind::O_PORTAL_GRAVEDAD_NORMAL, Kind::O_PORTAL_GRAVEDAD_INVERSA};

constexpr Player::Mode kWave{
    .family = kWaveFamily, .icon = Kind::O_WAVE_PRIMARIO, .code = 5, .trail_cap = 5};

// Flies in diagonals with no gravity: away from the floor from a press on, and toward it from a
// release on. Its own angle is its heading.
class Wave : public Player {
 public:
  using Player::Player;

  void on_create(Game& game) override {
    keep_pace(game.world, *this);
    game.world.create(Kind::O_RAYITO_XD, position);
    Player::on_create(game);
    dive(game.state);
    alarms.set(kSettleAlarm, 1);
  }

  // Its icon stays behind, until the next player replaces it.
  void on_destroy(Game& game) override {
    reapply_pace(game.world);
    for (const Kind kind : {Kind::O_FLAMITA_XD, Kind::O_CUBE_PRIMARIO, Kind::O_WAVE_LINE}) {
      game.world.destroy_all(kind);
    }
  }

  void on_begin_step(Game& game) override {
    game.state.xang = angle;
    game.state.teni = tamano;
    die_against(game, Kind::O_PISO_01, kNearReach);
  }

  // Takes up a change of gravity or speed from the frame in which it was made.
  void on_alarm(Game& game, int alarm) override {
    if (alarm == kSettleAlarm) dive(game.state);
    Player::on_alarm(game, alarm);
  }

  void on_step(Game& game) override {
    if (!game.world.exists(Kind::O_WAVE_LINE)) game.world.create(Kind::O_WAVE_LINE, position);
    keep_pace(game.world, *this);
    leave_trail(game);
    if (game.state.particles_on()) game.state.xang = angle;
    set_scale(tamano);
    if (touch_pressed(game.input)) swerve(game, -game.state.gravedad);
    if (touch_released(game.input)) swerve(game, game.state.gravedad);
  }

  void on_collision(Game& game, Kind touched, Instance& other) override {
    if (std::ranges::count(kTrailBreakers, touched) > 0) game.world.destroy_all(Kind::O_WAVE_LINE);
    Player::on_collision(game, touched, other);
  }

  void on_end_step(Game& game) override { die_against(game, Kind::O_BLOQUE_SOLIDO, kFarReach); }

  void after_gravity_portal(Game& game) override {
    game.state.xang = angle;
    dive(game.state);
  }

 private:
  // `down` is 1 for down the screen and -1 for up.
  void aim(const State& state, int down) {
    angle = state.dimension == Direction::right ? -kHeading * down : (180 + kHeading) * down;
    if (const auto speed = run_speed(state)) velocity.y = *speed * down;
  }

  void dive(const State& state) {
    set_scale(tamano);
    aim(state, state.gravedad);
  }

  void swerve(Game& game, int down) {
    game.state.xang = angle;
    aim(game.state, down);
    game.world.create(Kind::O_WAVE_LINE, position);
  }
};

// One straight piece of the wave's trail. It ends at the icon until the touch next changes.
class Stroke : public Instance {
 public:
  void on_create(Game& game) override { reach_for_icon(game.world); }

  void on_step(Game& game) override {
    if (!game.world.exists(Kind::O_WAVE_PRIMARIO)) game.world.destroy(*this);
    if (touch_pressed(game.input) || touch_released(game.input)) linea = true;
  }

  void on_draw(Game& game, Canvas& canvas) override {
    if (!game.world.exists(Kind::O_WAVE_PRIMARIO)) return;
    if (!linea) reach_for_icon(game.world);
    canvas.line(position, end_, game.state.teni * game.random.pick(kStrokeWidths), kWhite);
  }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(cereal::make_nvp("xx", end_.x), cereal::make_nvp("yy", end_.y), CEREAL_NVP(linea));
  }

 private:
  void reach_for_icon(const World& world) {
    if (const Instance* icon = world.first(Kind::O_WAVE_PRIMARIO)) end_ = icon->position;
  }

  Vec2 end_;
  bool linea = false;  // its end is fixed
};

}  // namespace

void register_wave(Registry& registry) {
  add_player<Wave>(registry, Kind::O_PLAYER_05, kWave);
  registry.add<Stroke>(Kind::O_WAVE_LINE);
}

}  // namespace brinco

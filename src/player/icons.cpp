// What is seen of a player.

#include "core/pacer.h"
#include "core/special_cubes.h"
#include "player/players.h"
#include "player/runner.h"

namespace brinco {
namespace {

// Separate bits, so that one mask can name several moments and `update` can test for each.
enum Moment : unsigned { kCreate = 1U, kBeginStep = 2U, kStep = 4U, kEndStep = 8U };
constexpr unsigned kEveryStep = kBeginStep | kStep | kEndStep;

struct IconStyle {
  Kind kind;
  Kind player;
  // Null leaves the frame and the animation speed alone, as for the robot.
  double State::*choice = nullptr;  // the frame to show
  int last_choice = 0;
  unsigned follows = kEveryStep;  // the moments at which it takes its player's place and angle
  unsigned resizes = kStep;       // and those at which it takes its size
  bool tilts = false;             // shows `xang`
  bool faces_the_run = false;     // is mirrored by direction and gravity
  double roll = 0;                // degrees per frame
  bool leaves_with_player = false;
};

// Kept out of `kStyles` because this kind is registered as a CubeIcon. It follows at the end step,
// while `Cube::on_step` reads the icon's x earlier in the frame and so gets the place left by the
// last one.
constexpr IconStyle kCubeStyle{.kind = Kind::O_CUBE_PRIMARIO,
                               .player = Kind::O_PLAYER_01,
                               .choice = &State::cubosnew,
                               .last_choice = 150,
                               .follows = kCreate | kEndStep,
                               .resizes = kEndStep,
                               .tilts = true,
                               .faces_the_run = true};

constexpr IconStyle kStyles[] = {
    {.kind = Kind::O_NAVE_PRIMARIO,
     .player = Kind::O_PLAYER_02,
     .choice = &State::navesnew,
     .last_choice = 30,
     .follows = kCreate | kEveryStep,
     .resizes = kCreate | kStep,
     .tilts = true,
     .faces_the_run = true,
     .leaves_with_player = true},
    {.kind = Kind::O_UFO_PRIMARIO,
     .player = Kind::O_PLAYER_03,
     .choice = &State::ufosnew,
     .last_choice = 15,
     .follows = kCreate | kStep,
     .resizes = kCreate | kStep,
     .faces_the_run = true},
    {.kind = Kind::O_GRAVITY_PRIMARIO,
     .player = Kind::O_PLAYER_04,
     .choice = &State::ballsnew,
     .last_choice = 30,
     .roll = 10},
    {.kind = Kind::O_WAVE_PRIMARIO,
     .player = Kind::O_PLAYER_05,
     .choice = &State::wavesnew,
     .last_choice = 15,
     .tilts = true},
    {.kind = Kind::O_ROBOT_PRIMARIO, .player = Kind::O_PLAYER_04, .roll = 8},
};

// Draws a player from what that player publishes: `teni` for size, `xang` for tilt, and the
// instance itself for height. The style's masks decide at which events each is copied, so changing
// a mask can make the picture lag a step behind.
class Icon : public Instance {
 public:
  explicit Icon(const IconStyle& style) : style_(style) {}

  void on_create(Game& game) override {
    // Icons that face the run are left out, since `resize` gives them a mirrored scale instead.
    if (!style_.faces_the_run) set_scale(kNormalSize);
    update(game, kCreate);
    show_choice(game.state);
  }

  void on_begin_step(Game& game) override {
    const State& state = game.state;
    update(game, kBeginStep);
    // With direction and gravity both at 1 the ball's angle drops by 10 each frame; reversing one
    // of them makes it rise by 10, and reversing both makes it drop again.
    if (!state.pause) angle -= style_.roll * state.forward() * state.gravedad;
  }

  void on_step(Game& game) override {
    if (style_.leaves_with_player && !game.world.exists(style_.player)) game.world.destroy(*this);
    update(game, kStep);
    show_choice(game.state);
  }

  void on_end_step(Game& game) override { update(game, kEndStep); }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(bounded(CEREAL_NVP(tamano), 0.0, kLarge));
  }

 private:
  void update(const Game& game, Moment moment) {
    // Following comes first because it refreshes `tamano`, which `resize` then uses when both fall
    // in the same moment.
    if ((style_.follows & moment) != 0) follow(game);
    if ((style_.resizes & moment) != 0) resize(game.state);
  }

  void follow(const Game& game) {
    tamano = game.state.teni;
    if (style_.tilts) angle = game.state.xang;
    // With no player in the room, size and tilt are still refreshed but the icon stays where it
    // was.
    if (const Instance* player = game.world.first(style_.player)) {
      keep_pace(game.world, *this);
      position.y = player->position.y;
    }
  }

  void resize(const State& state) {
    if (!is_one_of(tamano / kSmall, 1, 4)) return;  // no player has published a size yet
    set_scale(tamano);
    // Replaces the even scale just set: running backward under normal gravity gives {-tamano,
    // tamano}, mirrored left to right but still upright.
    if (style_.faces_the_run) scale = {tamano * state.forward(), tamano * state.gravedad};
  }

  void show_choice(const State& state) {
    if (style_.choice == nullptr) return;
    const double choice = state.*style_.choice;
    // A choice outside the range keeps the present frame: 31 does so for the ship, whose last is
    // 30. The animation is stopped either way, so that the chosen frame holds.
    if (is_one_of(choice, 1, style_.last_choice)) set_frame(choice);
    animation_speed = 0;
  }

  // A reference, so the style must outlive the icon; the tables above are static and do.
  const IconStyle& style_;
  double tamano = kNormalSize;
};

// The cube's icon may also be one of the animated special cubes.
class CubeIcon : public Icon {
 public:
  CubeIcon() : Icon(kCubeStyle) {}

  void on_create(Game& game) override {
    Icon::on_create(game);
    show_special(game.state);
  }

  void on_step(Game& game) override {
    Icon::on_step(game);
    // Must follow the base step, which sets the animation speed to 0 and would otherwise freeze a
    // special cube.
    show_special(game.state);
  }

 private:
  void show_special(const State& state) {
    const std::optional<Sprite> special = special_cube(state.cubosnew);
    if (!special) return;
    // While a hold orb carries the player, the fourth keeps the still that the orb gave it.
    const bool posing =
        special == Sprite::S_CUBO_ESPECIAL_04 && state.modo.flight != Flight::normal;
    // Set again on each step because `Cube::on_begin_step` can swap in the ordinary cube's sprite
    // when a touch is released.
    sprite = *special;
    animation_speed = posing ? 0 : 1;
  }
};

}  // namespace

void register_icons(Registry& registry) {
  registry.add<CubeIcon>(kCubeStyle.kind);
  // `std::cref` passes the table's own row, not a copy, and the icon holds on to that reference.
  for (const IconStyle& style : kStyles) registry.add<Icon>(style.kind, std::cref(style));
}

}  // namespace brinco

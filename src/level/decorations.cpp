// Scenery that an option can remove.

#include "core/context.h"
#include "level/level.h"
#include "level/random_tilt.h"

namespace brinco {
namespace {

// The option, and its value, that removes a set of decorations.
struct Set {
  double State::*option;
  double hidden_at = 1;
};
constexpr Set kFantasy{&State::fantasy};
constexpr Set kFamily{&State::zarn};
constexpr Set kLights{&State::rtx};
constexpr Set kDetail{&State::pobre};
constexpr Set kParticles{.option = &State::particulitas, .hidden_at = 0};

struct Style {
  Kind kind;
  Set set;
  double turn = 0;      // degrees per frame
  double pulse = 0;     // scale per frame, as it shrinks and grows again
  bool beats = false;   // it springs back instead of growing
  bool tilted = false;  // it starts at a random angle
  Vec2 offset{};        // from where it is placed
};
constexpr Style kDecorations[] = {
    {.kind = Kind::O_C_FANTASY_01, .set = kFantasy},
    {.kind = Kind::O_C_FANTASY_02, .set = kFantasy, .pulse = 0.03},
    {.kind = Kind::O_C_FANTASY_03, .set = kFantasy, .pulse = 0.03, .offset = {25, 30}},
    {.kind = Kind::O_C_FANTASY_08, .set = kFantasy, .pulse = 0.1},
    {.kind = Kind::O_C_FANTASY_09, .set = kFantasy, .turn = 1.6},
    {.kind = Kind::O_DECO_001, .set = kFamily, .turn = 1.5},
    {.kind = Kind::O_DECO_003, .set = kFamily, .turn = 0.8},
    {.kind = Kind::O_DECO_004, .set = kFamily, .turn = 1.6},
    {.kind = Kind::O_DECO_008, .set = kFamily, .turn = -10},
    {.kind = Kind::O_ESCENCIAL_04, .set = kFamily, .pulse = 0.03},
    {.kind = Kind::O_ESCENCIAL_06, .set = kFamily},
    {.kind = Kind::O_ESCENCIAL_07, .set = kFamily, .pulse = 0.05, .beats = true},
    {.kind = Kind::O_ESCENCIAL_08, .set = kFamily, .pulse = 0.1, .beats = true},
    {.kind = Kind::O_RTX_01, .set = kLights, .turn = 1.6, .tilted = true},
    {.kind = Kind::O_RTX_02, .set = kLights, .turn = 1.6},
    {.kind = Kind::O_RTX_03, .set = kLights},
    {.kind = Kind::T_BLANCO, .set = kDetail},
    {.kind = Kind::O_PARTICULITAS_PATHS, .set = kParticles},
};
constexpr Style kLasers[] = {
    {.kind = Kind::O_LASERS_XD, .set = kLights, .tilted = true},
    {.kind = Kind::O_LASERS_RODANDO__V, .set = kLights, .turn = 1, .tilted = true},
};
constexpr Style kRunningLaser{
    .kind = Kind::O_LASERS_CORRE_IZQUIERDA, .set = kLights, .turn = 1, .tilted = true};

class Decoration : public Instance {
 public:
  explicit Decoration(const Style& style) : style_(style) {}

  void on_create(Game& game) override {
    if (game.state.*style_.set.option == style_.set.hidden_at) return game.world.destroy(*this);
    position += style_.offset;
    if (style_.tilted) angle = random_tilt(game.random);
  }

  void on_step(Game&) override {
    angle += style_.turn;
    if (style_.pulse != 0) pulse();
  }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(CEREAL_NVP(entra));
  }

 private:
  static constexpr double kSmallestScale = 0.7;

  // It turns round at once at its smallest, and rests for a frame at its largest.
  void pulse() {
    if (!entra && above(scale.x, kSmallestScale)) return set_scale(scale.x - style_.pulse);
    entra = below(scale.x, 1);
    if (entra) set_scale(style_.beats ? 1 : scale.x + style_.pulse);
  }

  const Style& style_;
  bool entra = false;  // it is growing
};

// Has a frame for each of the coloured themes, and is dark under the others.
class Laser : public Decoration {
 public:
  using Decoration::Decoration;

  void on_step(Game& game) override {
    Decoration::on_step(game);
    animation_speed = 0;
    const double theme = game.state.color[0];
    if (!is_one_of(theme, 0, kLastTheme)) return;
    set_frame(std::max(theme - kFirstColouredTheme, 0.0));
    alpha = theme < kFirstColouredTheme ? 0 : 1;
  }

 private:
  static constexpr int kFirstColouredTheme = 3;
  static constexpr int kLastTheme = 12;
};

// Sweeps across the screen once the streak marker, at the view's leading edge, has reached it.
class RunningLaser : public Laser {
 public:
  using Laser::Laser;

  void on_collision(Game&, Kind, Instance&) override { velocity.x = -kSpeed; }

 private:
  static constexpr double kSpeed = 30;  // px per frame
};

}  // namespace

void register_decorations(Registry& registry) {
  for (const Style& style : kDecorations) registry.add<Decoration>(style.kind, std::cref(style));
  for (const Style& style : kLasers) registry.add<Laser>(style.kind, std::cref(style));
  registry.add<RunningLaser>(kRunningLaser.kind, std::cref(kRunningLaser))
      .reacts_to({Kind::O_CREA_PARTICULA});
}

}  // namespace brinco

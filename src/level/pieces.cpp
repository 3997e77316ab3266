// The pieces of a course that do one small thing each.

#include "core/theme.h"
#include "level/level.h"

namespace brinco {
namespace {

struct Spin {
  Kind kind;
  double turn = 0;  // degrees per frame
  double animation_speed = 1;
};
constexpr Spin kSpins[] = {
    {.kind = Kind::O_ENE_02_new, .animation_speed = 0.5},
    {.kind = Kind::O_ENE_04_new, .turn = 4},
    {.kind = Kind::O_ENE_05_new, .turn = 3},
    {.kind = Kind::O_ENE_07_new, .turn = 3},
    {.kind = Kind::O_ENE_08_new, .turn = 2},
    {.kind = Kind::O_ENE_16_new, .turn = 1},
    {.kind = Kind::O_ENE_19_new, .turn = 9},
    {.kind = Kind::O_ROTA_ANTICONTINUA, .turn = -5},
    {.kind = Kind::O_ROTA_CONTINUA, .turn = 5},
};

// A saw or a rotor. The saws' masks are round, so turning never changes what they hit.
class Spinner : public Instance {
 public:
  explicit Spinner(const Spin& spin) : spin_(spin) {}

  void on_create(Game&) override { animation_speed = spin_.animation_speed; }
  void on_begin_step(Game&) override { angle += spin_.turn; }

 private:
  const Spin& spin_;
};

// Stands a pixel above where it is placed.
class FloorBlock : public Instance {
 public:
  void on_create(Game&) override { position.y -= 1; }
};

// A change of theme reaches only the active pieces; the others catch up before they come into view.
class ThemePiece : public Instance {
 public:
  void on_view_boundary(Game& game) override { take_theme_colour(game.state, *this); }
};

class EasterEgg : public Instance {
 public:
  void on_destroy(Game& game) override { game.world.play(kFirework, position); }

 private:
  static constexpr Colour kPink{255, 128, 255};
  static constexpr Effect kFirework{Effect::Type::firework, Effect::Size::large, kPink};
};

}  // namespace

void register_pieces(Registry& registry) {
  for (const Spin& spin : kSpins) registry.add<Spinner>(spin.kind, std::cref(spin));
  registry.add<FloorBlock>(Kind::O_PISO_01);
  registry.add<ThemePiece>(Kind::O_COLOR);
  registry.add<EasterEgg>(Kind::O_EASTER_EGG_01);
}

}  // namespace brinco

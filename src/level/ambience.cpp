// Specks in the two effect colours: the squares that trail a player, and the motes that float in
// the view.

#include "core/context.h"
#include "level/level.h"
#include "level/palette.h"

namespace brinco {
namespace {

// The larger it is, the longer it lives.
class Speck : public Instance {
 public:
  explicit Speck(EffectColour colour) : colour_(colour) {}

  void on_create(Game& game) override {
    if (game.state.particles_off()) return game.world.destroy(*this);
    blend = effect_colour(game.state, colour_).value_or(blend);
    launch(game);
    alarms.set(0, static_cast<int>(std::lround(kLifeFrames * scale.x)));
  }

  void on_alarm(Game& game, int) override { game.world.destroy(*this); }

 private:
  static constexpr double kLifeFrames = 40;  // at scale 1

  virtual void launch(Game& game) = 0;  // chooses its scale and its motion

  EffectColour colour_;
};

class TrailSquare : public Speck {
 public:
  using Speck::Speck;

 private:
  static constexpr std::array kScales{0.8, 0.6, 0.4, 0.2};
  static constexpr double kSpeed = 12;  // px per frame at scale 1, against the run

  void launch(Game& game) override {
    set_scale(game.random.pick(kScales));
    velocity.x = -kSpeed * scale.x * game.state.forward();
  }
};

class ViewMote : public Speck {
 public:
  using Speck::Speck;

  void on_step(Game&) override { angle += kTurn; }

 private:
  static constexpr std::array kScales{1.5, 0.9, 0.8, 0.7};
  static constexpr double kSpeed = 0.3;  // px per frame
  static constexpr double kTurn = -4.5;  // degrees per frame
  static constexpr int kDirections = 8;

  void launch(Game& game) override {
    set_scale(game.random.pick(kScales));
    velocity = heading(kFullTurn / kDirections * game.random.integer(0, kDirections - 1)) * kSpeed;
  }
};

}  // namespace

void register_ambience(Registry& registry) {
  registry.add<TrailSquare>(Kind::o_cuadrado_blanco_xddd, EffectColour::first);
  registry.add<TrailSquare>(Kind::o_cuadrado_blanco_2, EffectColour::second);
  registry.add<ViewMote>(Kind::particula_view_xdd, EffectColour::first);
  registry.add<ViewMote>(Kind::particula_view_xdd2, EffectColour::second);
}

}  // namespace brinco

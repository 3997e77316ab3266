// The two unseen controllers of a level's tile layers. Both travel with the pacer, so that culling
// leaves them awake.

#include "core/pacer.h"
#include "core/theme.h"
#include "level/level.h"
#include "level/palette.h"

namespace brinco {
namespace {

// Tints the effect layers, and carries the far layer along so that it seems to pass more slowly.
class Backdrop : public Instance {
 public:
  void on_create(Game& game) override {
    scale = kScale;
    tint(game, kFirstEffectTiles, EffectColour::first);
    tint(game, kSecondEffectTiles, EffectColour::second);
  }

  void on_step(Game& game) override {
    if (const auto speed = run_speed(game.state)) cosaxd = -*speed * game.state.forward();
    game.world.shift_tiles(kFarTiles, {-kParallax * cosaxd, 0});
    keep_pace(game.world, *this);
  }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(CEREAL_NVP(cosaxd));
  }

 private:
  static constexpr Vec2 kScale{1, 40};      // it stays at the room's top, and must reach the view
  static constexpr double kParallax = 0.3;  // the far layer's share of the run's speed

  static void tint(Game& game, int depth, EffectColour which) {
    if (const auto colour = effect_colour(game.state, which)) game.world.tint_tiles(depth, *colour);
  }

  double cosaxd = -10;  // how fast the foreground passes the view; px per frame
};

// A change of theme reaches the tiles only while this is active.
class ThemeAnchor : public Instance {
 public:
  void on_create(Game&) override { set_scale(kScale); }
  void on_step(Game& game) override { stand_at_pacer(game.world, *this); }

 private:
  static constexpr double kScale = 2;
};

}  // namespace

void register_tile_layers(Registry& registry) {
  registry.add<Backdrop>(Kind::O_TILES_FONDOS);
  registry.add<ThemeAnchor>(Kind::O_TILES_TEMATICOS);
}

}  // namespace brinco

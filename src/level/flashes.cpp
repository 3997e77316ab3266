// The two flashes that cover the screen. Each plays once, and then waits on the empty sprite for a
// player's reaction to show its own again.

#include "core/pacer.h"
#include "level/level.h"

namespace brinco {
namespace {

class Flash : public Instance {
 public:
  void on_create(Game& game) override {
    if (game.state.low_detail()) return game.world.destroy(*this);
    scale = kScale;
  }
  void on_step(Game& game) override { stand_at_pacer(game.world, *this); }
  void on_animation_end(Game&) override { show(Sprite::S_VACIO, 0, 0); }

 private:
  static constexpr Vec2 kScale{300, 200};
};

// Several can play at once. Only the freshest is drawn: stacked, they would be bright enough to
// trouble a photosensitive player.
class Glow : public Flash {
 public:
  void on_draw(Game& game, Canvas& canvas) override {
    const auto age = [](const Instance& glow) { return std::pair(glow.frame(), glow.id()); };
    bool freshest = true;
    game.world.each(kind(), [&](const Instance& other) {
      if (other.sprite == sprite && age(other) < age(*this)) freshest = false;
    });
    if (freshest) canvas.draw(picture());
  }
};

// Marks a change of theme: slower, and dark as often as light.
class ColourFlash : public Flash {
 public:
  void on_create(Game& game) override {
    blend = game.random.pick({kBlack, kWhite});
    Flash::on_create(game);
  }
  void on_step(Game& game) override {
    animation_speed = game.random.pick(kAnimationSpeeds);
    Flash::on_step(game);
  }

 private:
  static constexpr std::array kAnimationSpeeds{0.5, 0.6};
};

}  // namespace

void register_flashes(Registry& registry) {
  registry.add<Glow>(Kind::O_RESPLANDOR_XD);
  registry.add<ColourFlash>(Kind::O_RESPLANDO_XD2);
}

}  // namespace brinco

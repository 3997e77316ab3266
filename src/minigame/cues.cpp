// The harmless sights that mark the beat and warn of what is coming.

#include "core/context.h"
#include "minigame/arena.h"
#include "minigame/minigame.h"

namespace brinco {
namespace {

class RedFlash : public Instance {
 public:
  void on_create(Game&) override {
    blend = kRed;
    alpha = kAlpha;
    set_scale(kScale);
  }
  void on_animation_end(Game& game) override { game.world.destroy(*this); }

 private:
  static constexpr double kAlpha = 100;  // opaque: it is the picture that is faint
  static constexpr double kScale = 10;
};

class CentreBurst : public Instance {
 public:
  void on_create(Game&) override {
    position = kArenaCentre;
    set_scale(2);
  }
  void on_animation_end(Game& game) override { game.world.destroy(*this); }
};

// Fades in and out just before the corner cannons open fire.
class Banner : public Instance {
 public:
  void on_create(Game&) override {
    position = kPlace;
    alpha = 0;
    animation_speed = kAnimationSpeed;
  }
  void on_step(Game& game) override {
    if (!below(alpha, 1)) xd = true;
    if (xd && !above(alpha, 0)) return game.world.destroy(*this);
    alpha += xd ? -kFade : kFade;
  }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(CEREAL_NVP(xd));
  }

 private:
  static constexpr Vec2 kPlace{960, 650};
  static constexpr double kAnimationSpeed = 0.7;
  static constexpr double kFade = 0.03;  // alpha per frame

  bool xd = false;  // fading out
};

}  // namespace

void register_cues(Registry& registry) {
  registry.add<RedFlash>(Kind::O_RESPLANDOR_01);
  registry.add<Banner>(Kind::O_DECO_01);
  registry.add<CentreBurst>(Kind::O_DECO_02);
}

}  // namespace brinco

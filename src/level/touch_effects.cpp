// The short effects that appear on portals, orbs and pads.

#include "core/context.h"
#include "level/level.h"
#include "level/palette.h"
#include "level/random_tilt.h"
#include "level/touch_colours.h"

namespace brinco {
namespace {

// Takes its colour from the level objects that it overlaps, and keeps the last.
class TintedByTouch : public Instance {
 public:
  explicit TintedByTouch(TouchColours::Column column) : column_(column) {}

  void on_collision(Game&, Kind touched, Instance&) override {
    blend = *(find_row(touch_colours(), touched)->*column_);
  }

 private:
  TouchColours::Column column_;
};

// Given off by pads and the stop portal, which aim it once it is made.
class Mote : public TintedByTouch {
 public:
  using TintedByTouch::TintedByTouch;

  void on_create(Game& game) override {
    const Size size = game.random.pick(kSizes);
    set_scale(size.scale);
    velocity.x = size.speed;
  }

  void on_step(Game& game) override {
    alpha -= kFade;
    if (below(alpha, kFade)) game.world.destroy(*this);
  }

 private:
  struct Size {
    double scale;
    double speed;  // px per frame
  };
  static constexpr Size kSizes[] = {{0.5, 9}, {0.7, 7}, {1, 5}};
  static constexpr double kFade = 0.1;  // per frame
};

// Spirals in on the orb that gave it off.
class Spark : public TintedByTouch {
 public:
  using TintedByTouch::TintedByTouch;

  void on_step(Game& game) override {
    alpha -= kFade;
    if (below(alpha, kFaintest)) return game.world.destroy(*this);
    set_scale(scale.x - kShrink);
    angle += kTurn;
  }

 private:
  static constexpr double kFade = 0.03;  // per frame, like the next two
  static constexpr double kShrink = 0.04;
  static constexpr double kTurn = 8;
  static constexpr double kFaintest = 0.05;
};

// Spreads from a used orb.
class Ring : public TintedByTouch {
 public:
  using TintedByTouch::TintedByTouch;

  void on_create(Game& game) override {
    if (game.state.low_detail()) return game.world.destroy(*this);
    animation_speed = kAnimationSpeed;
    set_scale(kFirstScale);
  }

  void on_step(Game& game) override {
    if (!below(scale.x, 1)) return game.world.destroy(*this);
    set_scale(scale.x + kGrowth);
  }

 private:
  static constexpr double kAnimationSpeed = 2;
  static constexpr double kFirstScale = 0.1;
  static constexpr double kGrowth = 0.05;  // per frame
};

// Flares at a used portal, or where a player appears.
class Ray : public TintedByTouch {
 public:
  using TintedByTouch::TintedByTouch;

  void on_create(Game& game) override {
    if (game.state.particles_off() || game.state.low_detail()) return game.world.destroy(*this);
    blend = effect_colour(game.state, EffectColour::first).value_or(blend);
    angle = random_tilt(game.random);
    set_scale(kScale);
  }

  void on_animation_end(Game& game) override { game.world.destroy(*this); }

 private:
  static constexpr double kScale = 0.8;
};

// Plays once at a used portal or orb, in its own colours.
class Burst : public Instance {
 public:
  void on_create(Game& game) override {
    if (game.state.particles_off()) return game.world.destroy(*this);
    set_scale(kScale);
    animation_speed = kAnimationSpeed;
  }

  void on_animation_end(Game& game) override { game.world.destroy(*this); }

 private:
  static constexpr double kScale = 1.25;
  static constexpr double kAnimationSpeed = 1.5;
};

template <class T>
void add_tinted(Registry& registry, Kind kind, TouchColours::Column column) {
  std::vector<Kind> lenders;
  for (const TouchColours& row : touch_colours()) {
    if (row.*column) lenders.push_back(row.kind);
  }
  registry.add<T>(kind, column).reacts_to(std::move(lenders));
}

}  // namespace

void register_touch_effects(Registry& registry) {
  add_tinted<Mote>(registry, Kind::obj_particle1, &TouchColours::mote);
  add_tinted<Spark>(registry, Kind::O_PARTICULA_ACTS, &TouchColours::spark);
  add_tinted<Ring>(registry, Kind::O_ONDA, &TouchColours::ring);
  add_tinted<Ray>(registry, Kind::O_RAYITO_XD, &TouchColours::ray);
  registry.add<Burst>(Kind::O_DECO_ORBE_AMARILLA);
}

}  // namespace brinco

#pragma once

#include <array>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/random.h"

namespace brinco {

enum class ParticleShape { sphere, spark, smoke, ring, star };

// The sprites that draw the shapes, each 64 px across at size 1.
constexpr std::array<std::string_view, 5> kParticleSpriteNames{
    "particle_sphere", "particle_spark", "particle_smoke", "particle_ring", "particle_star"};
using ParticleSprites = std::array<Sprite, kParticleSpriteNames.size()>;

// A quantity that starts anywhere from `min` to `max`, and changes by `increase` every frame.
struct Spread {
  double min = 0;
  double max = 0;
  double increase = 0;
  double wiggle = 0;  // sizes and orientations are drawn up to this far off, to and fro
};

struct ParticleType {
  ParticleShape shape = ParticleShape::sphere;
  int life = 1;  // frames
  Spread size{1, 1};
  Vec2 scale{1, 1};
  Spread speed{};
  Spread direction{};
  Spread orientation{};
  bool turns_with_motion = false;
  double gravity = 0;  // px per frame per frame, downward
  Colour first_colour = kWhite;
  Colour last_colour = kWhite;
  std::array<double, 3> alpha{1, 1, 1};  // at birth, in mid-life and at the end
  Blending blending = Blending::normal;
};

// Particles are only for show: nothing collides with them, and snapshots leave them out.
class ParticleSystem {
 public:
  void burst(const ParticleType& type, Vec2 position, int count, Random& random);
  void clear() { bursts_.clear(); }
  std::size_t size() const;

  void advance();
  void draw(Canvas& canvas, const ParticleSprites& sprites) const;

 private:
  struct Particle {
    Vec2 position;
    double size;
    double speed;
    Vec2 course;  // a unit vector
    double orientation;
    double wiggle_phase;  // degrees
  };
  struct Burst {
    ParticleType type;
    int age = 0;
    std::vector<Particle> particles;
  };

  std::vector<Burst> bursts_;
};

}  // namespace brinco

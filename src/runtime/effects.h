#pragma once

#include "runtime/particles.h"

namespace brinco {

// A ready-made burst of particles.
struct Effect {
  enum class Type { firework, smoke, ellipse };
  enum class Size { small, medium, large };
  // Its depth: behind or in front of the instances.
  enum class Layer { below = 900, above = -900 };

  Type type;
  Size size;
  Colour colour;
  Layer layer = Layer::below;

  void play(ParticleSystem& particles, Vec2 position, Random& random) const;
};

}  // namespace brinco

/*
 * Plays ready-made bursts: the type picks a recipe, the size picks a factor, and a scaled and
 * tinted copy of the recipe goes to the particle system.
 */
#include "runtime/effects.h"

namespace brinco {
namespace {

struct Recipe {
  ParticleType particle;  // for a medium effect
  int count;
};

// By Effect::Type.
constexpr Recipe kRecipes[] = {
    {{.shape = ParticleShape::star,
      .life = 32,
      .size = {0.14, 0.28, -0.004},
      .speed = {3, 10, -0.22},
      .direction = {0, kFullTurn},
      .orientation = {0, kFullTurn, 6},
      .gravity = 0.06,
      .alpha = {0.9, 0.5, 0}},
     24},
    {{.shape = ParticleShape::smoke,
      .life = 36,
      .size = {0.5, 0.9, 0.02},
      .speed = {0.6, 2, -0.04},
      .direction = {0, kFullTurn},
      .orientation = {0, kFullTurn, 1},
      .gravity = -0.02,
      .alpha = {0.3, 0.15, 0}},
     4},
    {{.shape = ParticleShape::ring,
      .life = 16,
      .size = {0.2, 0.2, 0.25},
      .scale = {1, 0.5},
      .alpha = {1, 0.6, 0}},
     1},
};

// By Effect::Size.
constexpr double kMagnifications[] = {0.7, 1, 1.4};

}  // namespace

void Effect::play(ParticleSystem& particles, Vec2 position, Random& random) const {
  // A copy, so that the changes below leave the shared table as it is.
  auto [particle, count] = kRecipes[index_of(type)];
  const double factor = kMagnifications[index_of(size)];
  const Spread speed = particle.speed;
  particle.scale = particle.scale * factor;
  // A large firework starts at speeds from 4.2 to 14 instead of 3 to 10. Count, life and gravity
  // are the same for all sizes.
  particle.speed = {speed.min * factor, speed.max * factor, speed.increase * factor};
  // With both ends alike, the recipe brings no colour change of its own.
  particle.first_colour = particle.last_colour = colour;
  particles.burst(particle, position, count, random);
}

}  // namespace brinco

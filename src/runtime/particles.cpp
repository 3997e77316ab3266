/*
 * Simulates and draws particles in bursts whose members share one type and one age. `burst` rolls
 * the starting values of each particle, `advance` moves them on by a frame and drops bursts that
 * have reached the end of their life, and `draw` derives colour and opacity from the share of life
 * that has passed. Only what differs between particles is stored in them.
 */
#include "runtime/particles.h"

namespace brinco {
namespace {

constexpr double kWiggleRate = 45;  // degrees of phase per frame

Colour mix(Colour from, Colour to, double share) {
  const auto channel = [=](double a, double b) {
    return static_cast<std::uint8_t>(std::lerp(a, b, share));
  };
  return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

double alpha_at(const ParticleType& type, double share_of_life) {
  // Two straight runs meet at half of the life: a share of 0.25 is midway from birth to middle,
  // and 0.75 midway from middle to end.
  const auto [birth, middle, end] = type.alpha;
  return share_of_life < 0.5 ? std::lerp(birth, middle, 2 * share_of_life)
                             : std::lerp(middle, end, 2 * share_of_life - 1);
}

}  // namespace

void ParticleSystem::burst(const ParticleType& type, Vec2 position, int count, Random& random) {
  const auto roll = [&](const Spread& spread) { return random.between(spread.min, spread.max); };
  std::vector<Particle> particles(count);
  for (Particle& particle : particles) {
    particle = {.position = position,
                .size = roll(type.size),
                .speed = roll(type.speed),
                .course = heading(roll(type.direction)),
                .orientation = roll(type.orientation),
                .wiggle_phase = random.between(0, kFullTurn)};
  }
  bursts_.push_back({type, 0, std::move(particles)});
}

std::size_t ParticleSystem::size() const {
  std::size_t total = 0;
  for (const Burst& burst : bursts_) total += burst.particles.size();
  return total;
}

void ParticleSystem::advance() {
  for (auto& [type, age, particles] : bursts_) {
    ++age;
    // The course is a unit vector, so one heading turns every particle in the burst without a sine
    // and cosine for each.
    const Vec2 turn = heading(type.direction.increase);
    for (Particle& particle : particles) {
      // Stopping at zero keeps a shrinking particle from growing again mirrored, and a slowing one
      // from flying backwards.
      particle.size = std::max(particle.size + type.size.increase, 0.0);
      particle.speed = std::max(particle.speed + type.speed.increase, 0.0);
      particle.course = turned(particle.course, turn);
      particle.orientation += type.orientation.increase;
      particle.position += particle.course * particle.speed;
      // The fall grows with age: a gravity of 0.5 adds 0.5, 1 and 1.5 px in the first three
      // frames. It leaves `course` alone, so it does not tilt particles that turn with their
      // motion.
      particle.position.y += type.gravity * age;
    }
  }
  std::erase_if(bursts_, [](const Burst& burst) { return burst.age >= burst.type.life; });
}

void ParticleSystem::draw(Canvas& canvas, const ParticleSprites& sprites) const {
  for (const auto& [type, age, particles] : bursts_) {
    const double share_of_life = static_cast<double>(age) / type.life;
    const bool wiggles = type.size.wiggle != 0 || type.orientation.wiggle != 0;
    const bool angle_shows = type.shape != ParticleShape::sphere || type.scale.x != type.scale.y;
    Picture picture{.sprite = sprites[index_of(type.shape)],
                    .blend = mix(type.first_colour, type.last_colour, share_of_life),
                    .alpha = alpha_at(type, share_of_life)};
    for (const Particle& particle : particles) {
      // Swings between -1 and 1, repeating every 8 frames at 45 degrees each. A size of 10 with a
      // wiggle of 2 thus varies from 8 to 12, and the random phases keep particles out of step.
      const double swing = wiggles ? heading(particle.wiggle_phase + kWiggleRate * age).x : 0;
      picture.position = particle.position;
      picture.scale = type.scale * (particle.size + type.size.wiggle * swing);
      if (angle_shows) {
        picture.angle = particle.orientation + type.orientation.wiggle * swing +
                        (type.turns_with_motion ? angle_of(particle.course) : 0);
      }
      canvas.draw(picture, type.blending);
    }
  }
}

}  // namespace brinco

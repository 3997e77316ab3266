/*
 * Bursts three streams of particles at a point on each call, and records the look they share in
 * the game state. The particles live only a few frames, so the glow lasts just as long as calls
 * keep coming. Feeding and putting out meet at one depth, `kDepth`.
 */
#include "minigame/aura.h"

namespace brinco {
namespace {

constexpr Colour kPaleCyan{202, 255, 255};
constexpr Colour kAzure{0, 128, 255};
constexpr double kScale = 6;
constexpr int kLifeFrames = 5;
// `put_out_aura` clears by this depth, so other particles placed at the same depth would vanish
// with the aura.
constexpr int kDepth = -100000;  // in front of everything

// Adds what all the aura's particles have in common.
constexpr ParticleType glowing(ParticleType type) {
  // These assignments come after the stream's own initializer, so a life, scale, colour or
  // blending given in `kStreams` would be overwritten.
  type.life = kLifeFrames;
  type.scale = {kScale, kScale};
  type.turns_with_motion = true;
  type.first_colour = kPaleCyan;
  type.last_colour = kAzure;
  type.blending = Blending::additive;
  return type;
}

struct Stream {
  ParticleType type;
  int per_frame;
};

// One call adds 20 + 2 + 100 = 122 particles. With a life of 5 frames and a call per frame, about
// 610 are alive at once, so raising either number costs time.
constexpr Stream kStreams[] = {
    // A shimmer, rays, and a dense core.
    {glowing({.shape = ParticleShape::sphere,
              .size = {.min = 0.05, .max = 0.05, .wiggle = 0.1},
              .speed = {.min = 1, .max = 1},
              .direction = {.max = 359, .increase = 9},
              .orientation = {.increase = 10, .wiggle = 9},
              .alpha = {0.6, 0.4, 0}}),
     20},
    {glowing({.shape = ParticleShape::spark,
              .size = {.min = 0.2, .max = 0.2, .increase = 0.07},
              .orientation = {.max = 4, .increase = 3, .wiggle = 8},
              .alpha = {0.8, 0.2, 0}}),
     2},
    {glowing({.shape = ParticleShape::sphere,
              .size = {.min = 0.01, .max = 0.07},
              .speed = {.min = 0.5, .max = 1.5},
              .direction = {.max = 359},
              .alpha = {0.7, 0.35, 0}}),
     100},
};

}  // namespace

void feed_aura(Game& game, Vec2 position) {
  // Replaces the whole record, so a field not named here returns to its default. The colours are
  // stored in BGR order.
  game.state.aura = {.x = position.x,
                     .y = position.y,
                     .first_colour = kPaleCyan.bgr(),
                     .last_colour = kAzure.bgr(),
                     .scale = kScale,
                     .life = kLifeFrames,
                     .depth = kDepth,
                     .additive = true};
  for (const auto& [type, per_frame] : kStreams) {
    game.world.burst(type, position, per_frame, kDepth);
  }
}

void put_out_aura(World& world) { world.particles(kDepth).clear(); }

}  // namespace brinco

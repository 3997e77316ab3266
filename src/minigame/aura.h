#pragma once

#include "core/context.h"

namespace brinco {

// The glow of short-lived particles that keeps the dodging player easy to find.
void feed_aura(Game& game, Vec2 position);  // with one frame's particles
void put_out_aura(World& world);

}  // namespace brinco

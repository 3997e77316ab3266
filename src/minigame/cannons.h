#pragma once

#include "runtime/world.h"

namespace brinco {

enum class CannonOrder { approach, fire, retreat };

// The order goes to the left corner cannon. The right one does as the left one does.
void order_cannons(const World& world, CannonOrder order);

}  // namespace brinco

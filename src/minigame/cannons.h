#pragma once

#include "runtime/world.h"

namespace brinco {

enum class CannonOrder { approach, fire, retreat };
constexpr CodeRange<CannonOrder> code_range(CannonOrder) {
  return {CannonOrder::approach, CannonOrder::retreat};
}

// The order goes to the left corner cannon. The right one does as the left one does.
void order_cannons(const World& world, CannonOrder order);

}  // namespace brinco

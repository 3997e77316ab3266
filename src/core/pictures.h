#pragma once

#include "core/context.h"

namespace brinco {

// What the running room shows or may come to show, so that it can be loaded before play starts.
std::vector<SpriteUse> pictures_for_room(const Game& game);

}  // namespace brinco

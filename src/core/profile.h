#pragma once

#include <initializer_list>

#include "core/context.h"

namespace brinco {

// Reads the whole profile into the state, and writes it back so that the file has every key.
void load_profile(Game& game);

// Writes these members of `game.state` to the file.
void save_profile(Game& game, std::initializer_list<const double*> values);

void copy_profile(State from, State& to);

}  // namespace brinco

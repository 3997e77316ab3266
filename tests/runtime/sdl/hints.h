#pragma once

#include <SDL.h>

#include <initializer_list>
#include <utility>

namespace brinco::sdl {

// Chooses SDL's drivers for one test, whatever the environment says.
class Hints {
 public:
  Hints(std::initializer_list<std::pair<const char*, const char*>> hints) {
    for (const auto& [name, value] : hints) SDL_SetHintWithPriority(name, value, SDL_HINT_OVERRIDE);
  }
  Hints(const Hints&) = delete;
  Hints& operator=(const Hints&) = delete;
  ~Hints() { SDL_Quit(); }
};

}  // namespace brinco::sdl

#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/input.h"

namespace brinco::sdl {

// Turns a window's mouse, finger and key events into the game's input.
class Controls {
 public:
  // `window_size` is in the units of mouse events, which need not be pixels.
  void apply(const SDL_Event& event, Vec2 window_size, Input& input);

 private:
  using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

  void apply_finger(const SDL_TouchFingerEvent& event, Vec2 window_size, Input& input);

  std::array<std::optional<Finger>, Input::kPointers> fingers_;  // by pointer
};

}  // namespace brinco::sdl

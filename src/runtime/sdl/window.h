#pragma once

#include "runtime/sdl/controls.h"
#include "runtime/sdl/renderer.h"

namespace brinco::sdl {

// The game's window: what it shows, and what the player does in it.
class Window {
 public:
  // Throws Error if there is no display.
  Window(const char* title, const SpriteTable& sprites, Sprite icon);

  // Passes on what has happened since the last call. False once the player closes the window.
  bool poll(Input& input);
  Renderer& renderer() { return renderer_; }
  void present() { SDL_RenderPresent(output_.get()); }  // may wait for the display

 private:
  Subsystem video_;
  WindowHandle window_;
  RendererHandle output_;
  Renderer renderer_;
  Controls controls_;
};

}  // namespace brinco::sdl

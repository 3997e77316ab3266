/*
 * Hands cursor visibility and error boxes to SDL; the box has no parent, so no window need exist.
 */
#include "runtime/sdl/host.h"

#include "runtime/sdl/handles.h"

namespace brinco::sdl {

void Host::show_cursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void show_alert(const char* title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text.c_str(), nullptr);
}

}  // namespace brinco::sdl

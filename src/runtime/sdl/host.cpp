#include "runtime/sdl/host.h"

#include "runtime/report.h"
#include "runtime/sdl/handles.h"

namespace brinco::sdl {

void Host::show_cursor(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

std::filesystem::path find_save_folder(const char* program) {
  if (const Handle<char, SDL_free> folder{SDL_GetPrefPath("", program)}) {
    return std::filesystem::path(folder.get()).parent_path();  // without the closing "/"
  }
  report(Error("no save folder, so progress will not be kept").what());
  return "/dev/null";
}

void show_alert(const char* title, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text.c_str(), nullptr);
}

}  // namespace brinco::sdl

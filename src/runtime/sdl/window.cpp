#include "runtime/sdl/window.h"

#include "runtime/sdl/hush.h"
#include "runtime/sdl/sheet.h"

namespace brinco::sdl {
namespace {

constexpr int kOpeningWidth = 1280;
constexpr int kOpeningHeight = 720;
constexpr int kShrinkLimit = 4;  // the window may be made this many times smaller

Subsystem start_video() {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");  // it is only a window
  const Hush hush;
  return {SDL_INIT_VIDEO, "no display"};
}

// Without a display SDL settles for a driver that shows nothing, and the game would run unseen.
void require_display() {
  const char* const asked_for = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (asked_for != nullptr && *asked_for != '\0') return;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
    SDL_SetError("neither an X11 nor a Wayland server answers");
    throw Error("no display");
  }
}

WindowHandle open_window(const char* title) {
  require_display();
  return WindowHandle(
      made(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kOpeningWidth,
                            kOpeningHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
           "cannot open a window"));
}

RendererHandle open_renderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Where it comes to the software renderer, OpenGL would only be a slower way to the window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return RendererHandle(
      made(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), "cannot draw in the window"));
}

}  // namespace

Window::Window(const char* title, const SpriteTable& sprites, Sprite icon)
    : video_(start_video()),
      window_(open_window(title)),
      output_(open_renderer(window_.get())),
      renderer_(output_.get(), sprites) {
  SDL_SetWindowIcon(window_.get(), Sheet(sprites[icon]).read(0).get());
  SDL_SetWindowMinimumSize(window_.get(), kOpeningWidth / kShrinkLimit,
                           kOpeningHeight / kShrinkLimit);
  SDL_StopTextInput();  // or an input method would swallow keys
}

bool Window::poll(Input& input) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) return false;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    controls_.apply(event, vector_of(width, height), input);
  }
  return true;
}

}  // namespace brinco::sdl

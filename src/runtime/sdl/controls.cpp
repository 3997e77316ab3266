/*
 * Sorts SDL's events by type and applies them to the pointers and keys of an Input, with positions
 * converted from the window to the game's screen. SDL can mirror touches as mouse events and the
 * reverse; both copies are skipped, so that one press is not applied twice. The mouse and the
 * first finger slot share the front pointer.
 */
#include "runtime/sdl/controls.h"

#include "runtime/patch.h"
#include "runtime/sdl/handles.h"

namespace brinco::sdl {
namespace {

constexpr std::pair<SDL_Keycode, Key> kBindings[] = {
    {SDLK_ESCAPE, Key::escape}, {SDLK_BACKSPACE, Key::backspace},
    {SDLK_SPACE, Key::space},   {SDLK_z, Key::z},
    {SDLK_w, Key::w},           {SDLK_a, Key::a},
    {SDLK_s, Key::s},           {SDLK_d, Key::d},
};

// The letterboxed picture's corner becomes (0, 0) and its far corner kScreenSize, so a point on
// the bars falls outside that range.
Vec2 on_screen(Vec2 in_window, Vec2 window_size) {
  const Rect picture = letterbox(window_size);
  return (in_window - picture.corner()) * kScreenSize / picture.size();
}

void apply_button(const SDL_MouseButtonEvent& event, Vec2 window_size, Pointer& mouse) {
  mouse.position = on_screen(vector_of(event.x, event.y), window_size);
  if (event.button == SDL_BUTTON_LEFT) mouse.primary.set(event.state == SDL_PRESSED);
  if (event.button == SDL_BUTTON_RIGHT) mouse.secondary.set(event.state == SDL_PRESSED);
}

void apply_key(const SDL_KeyboardEvent& event, Input& input) {
  for (const auto& [code, key] : kBindings) {
    if (code == event.keysym.sym) input.key(key).set(event.state == SDL_PRESSED);
  }
}

}  // namespace

void Controls::apply(const SDL_Event& event, Vec2 window_size, Input& input) {
  Pointer& mouse = input.pointers.front();
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse.position = on_screen(vector_of(event.motion.x, event.motion.y), window_size);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID) apply_button(event.button, window_size, mouse);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
        apply_finger(event.tfinger, window_size, input);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      apply_key(event.key, input);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
      // Releases that happen while another window has the focus may never arrive, and would leave
      // keys held. A finger still down is forgotten too, and its motion ignored until it touches
      // anew.
      input.release_everything();
      fingers_ = {};
      break;
    default:
      break;
  }
}

// A finger takes the first free pointer, and keeps it until it is lifted.
void Controls::apply_finger(const SDL_TouchFingerEvent& event, Vec2 window_size, Input& input) {
  const std::optional finger = Finger(event.touchId, event.fingerId);
  auto* slot = std::ranges::find(fingers_, finger);
  if (slot == fingers_.end() && event.type == SDL_FINGERDOWN) {
    slot = std::ranges::find(fingers_, std::optional<Finger>());
  }
  // Drops a finger that found all pointers taken, and moves or lifts of one that is not tracked.
  if (slot == fingers_.end()) return;

  const bool down = event.type != SDL_FINGERUP;
  *slot = down ? finger : std::nullopt;
  Pointer& pointer = input.pointers.at(slot - fingers_.begin());
  // SDL gives finger positions as fractions of the window: 0.5 across a width of 800 is 400.
  pointer.position = on_screen(Vec2{event.x, event.y} * window_size, window_size);
  pointer.primary.set(down);
}

}  // namespace brinco::sdl

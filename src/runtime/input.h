#pragma once

#include <array>

#include "runtime/geometry.h"

namespace brinco {

// Pointers and drawing share this screen, whatever size the window has.
constexpr Vec2 kScreenSize{1920, 1080};

enum class Button { primary, secondary };  // a touch reports only the primary
enum class Key { escape, backspace, space, z, w, a, s, d };
constexpr std::array kKeys{Key::escape, Key::backspace, Key::space, Key::z,
                           Key::w,      Key::a,         Key::s,     Key::d};

// A button or a key. It changes at most once a frame and keeps further changes for the next ones,
// so that a tap shorter than a frame is not lost.
class Switch {
 public:
  bool held() const { return held_; }
  bool pressed() const { return changed_ && held_; }
  bool released() const { return changed_ && !held_; }

  void set(bool down);
  void begin_frame();

 private:
  bool held_ = false;
  bool changed_ = false;
  bool down_ = false;  // where it ends up once the waiting changes are through
  int waiting_ = 0;
};

struct Pointer {
  Vec2 position;  // on the screen; a lifted pointer keeps it
  Switch primary;
  Switch secondary;

  Switch& operator[](Button button) { return button == Button::primary ? primary : secondary; }
  const Switch& operator[](Button button) const {
    return button == Button::primary ? primary : secondary;
  }
};

// The platform sets pointers and keys at any time; the game sees that from the next frame on.
class Input {
 public:
  static constexpr std::size_t kPointers = 10;

  std::array<Pointer, kPointers> pointers;  // the mouse is the first

  Switch& key(Key key) { return keys_[static_cast<std::size_t>(key)]; }
  const Switch& key(Key key) const { return keys_[static_cast<std::size_t>(key)]; }

  bool any_held(Button button) const { return any(button, &Switch::held); }
  bool any_pressed(Button button) const { return any(button, &Switch::pressed); }
  bool any_released(Button button) const { return any(button, &Switch::released); }

  // For a listener that has been away and may have missed a release: if nothing is held in the
  // next frame, `release_repeated` is true in it.
  void repeat_release() { release_owed_ = true; }
  bool release_repeated() const { return release_repeated_; }

  void release_everything();
  void begin_frame();

 private:
  bool any(Button button, bool (Switch::*test)() const) const {
    return std::ranges::any_of(pointers, [=](const Pointer& p) { return (p[button].*test)(); });
  }
  template <class Visit>
  void each_switch(Visit visit);

  std::array<Switch, kKeys.size()> keys_;
  bool release_owed_ = false;
  bool release_repeated_ = false;
};

}  // namespace brinco

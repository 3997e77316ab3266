#pragma once

#include "runtime/input.h"

namespace brinco {

// The game is played with one touch anywhere. These ask all the pointers about button 1 or 2.
inline bool toque_mantenido_1(const Input& input) { return input.any_held(Button::primary); }
inline bool toque_mantenido_2(const Input& input) { return input.any_held(Button::secondary); }
inline bool toque_pulsado_1(const Input& input) { return input.any_pressed(Button::primary); }
inline bool toque_pulsado_2(const Input& input) { return input.any_pressed(Button::secondary); }
inline bool toque_soltado_1(const Input& input) {
  return input.any_released(Button::primary) || input.release_repeated();
}
inline bool toque_soltado_2(const Input& input) { return input.any_released(Button::secondary); }

// A mouse's right button acts like a touch.
inline bool touch_held(const Input& in) { return toque_mantenido_2(in) || toque_mantenido_1(in); }
inline bool touch_pressed(const Input& in) { return toque_pulsado_2(in) || toque_pulsado_1(in); }
inline bool touch_released(const Input& in) { return toque_soltado_2(in) || toque_soltado_1(in); }

inline bool goes_back(Key key) { return key == Key::escape || key == Key::backspace; }

}  // namespace brinco

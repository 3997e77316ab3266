/*
 * Turns the number of a chosen cube into an animated sprite, or into nothing when it stands for no
 * special cube.
 */
#pragma once

#include <optional>

#include "core/names.h"
#include "core/state.h"

namespace brinco {

// The animated cubes are chosen by the numbers 1000, 2000 and so on.
constexpr int kSpecialCubeStep = 1000;
inline constexpr std::array kSpecialCubes{Sprite::S_CUBO_ESPECIAL_01, Sprite::S_CUBO_ESPECIAL_02,
                                          Sprite::S_CUBO_ESPECIAL_03, Sprite::S_CUBO_ESPECIAL_04,
                                          Sprite::S_CUBO_ESPECIAL_05};

inline std::optional<Sprite> special_cube(double choice) {
  const double place = choice / kSpecialCubeStep;
  // 3000 gives place 3 and so the third sprite; 1500 gives 1.5 and 6000 gives 6, and both are
  // refused.
  if (!is_one_of(place, 1, kSpecialCubes.size())) return std::nullopt;
  return kSpecialCubes[static_cast<std::size_t>(place) - 1];
}

}  // namespace brinco

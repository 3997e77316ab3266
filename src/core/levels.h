/*
 * Ties each level number to its room and its song, so that other code can find one by another.
 */
#pragma once

#include <array>

#include "core/names.h"

namespace brinco {

struct Level {
  int number;
  Room room;
  Sound song;
};

inline constexpr std::array<Level, 5> kLevels{{
    {1, Room::NIVEL_01, Sound::Nevermind},
    {2, Room::NIVEL_02, Sound::Gravity},
    {3, Room::NIVEL_03, Sound::Cure},
    {4, Room::NIVEL_04, Sound::Wild_Life},
    {5, Room::NIVEL_05, Sound::Bracker},
}};

}  // namespace brinco

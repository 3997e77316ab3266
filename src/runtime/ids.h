#pragma once

#include <cstddef>
#include <cstdint>

namespace brinco {

// The runtime passes these around without knowing their values; the game defines them.
enum class Kind : std::uint16_t;
enum class Sprite : std::uint16_t;
enum class Room : std::uint16_t;
enum class Sound : std::uint16_t;

// What every handler is given.
struct Game;

template <class Id>
constexpr std::size_t index_of(Id id) {
  return static_cast<std::size_t>(id);
}

}  // namespace brinco

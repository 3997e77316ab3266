#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "runtime/code_range.h"

namespace brinco {

// The runtime passes these around without knowing their values; the game defines them.
enum class Kind : std::uint16_t;
enum class Sprite : std::uint16_t;
enum class Room : std::uint16_t;
enum class Sound : std::uint16_t;

// A snapshot may name any id; the scene then checks it against the registry and the assets.
template <class Id>
constexpr CodeRange<Id> any_id() {
  return {Id{0}, Id{std::numeric_limits<std::uint16_t>::max()}};
}
constexpr CodeRange<Kind> code_range(Kind) { return any_id<Kind>(); }
constexpr CodeRange<Sprite> code_range(Sprite) { return any_id<Sprite>(); }
constexpr CodeRange<Room> code_range(Room) { return any_id<Room>(); }

// What every handler is given.
struct Game;

template <class Id>
constexpr std::size_t index_of(Id id) {
  return static_cast<std::size_t>(id);
}

}  // namespace brinco

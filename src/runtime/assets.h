#pragma once

#include <filesystem>
#include <vector>

#include "runtime/catalogue.h"
#include "runtime/room_data.h"
#include "runtime/sounds.h"
#include "runtime/sprites.h"

namespace brinco {

// A game's data, read and checked once, so that entering a room reads no file. Pictures and sounds
// stay on disk for the platform to decode.
class Assets {
 public:
  // Throws AssetError.
  Assets(const Catalogue& catalogue, const std::filesystem::path& folder);

  const SpriteTable& sprites() const { return sprites_; }
  Sprite sprite_of(Kind kind) const { return kind_sprites_[index_of(kind)]; }
  const std::vector<SoundInfo>& sounds() const { return sounds_; }

  const RoomData& room(Room room) const { return rooms_[index_of(room)]; }
  RoomData& room(Room room) { return rooms_[index_of(room)]; }

  // The pictures of a room's scenery and placed instances, each once.
  std::vector<Sprite> sprites_placed_in(Room room) const;

  // Changes with anything that a snapshot of the room relies on.
  std::uint64_t fingerprint(Room room) const;

 private:
  SpriteTable sprites_;
  std::vector<Sprite> kind_sprites_;
  std::vector<SoundInfo> sounds_;
  std::vector<RoomData> rooms_;
};

}  // namespace brinco

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "runtime/catalogue.h"
#include "runtime/room_data.h"

namespace brinco {

// Turns Tiled maps into rooms; assets/rooms/README.md says what a map may hold.
class RoomReader {
 public:
  struct Tile {
    std::string type;  // names the kind that it places, if any
    const KindInfo* kind = nullptr;
    Sprite sprite = kNoSprite;
  };
  using TileSet = std::map<std::uint32_t, Tile>;

  RoomReader(const Catalogue& catalogue, const SpriteTable& sprites)
      : catalogue_(catalogue), sprites_(sprites) {}

  // Both throw AssetError. Tile sets are looked for beside `file`.
  RoomData read(const std::filesystem::path& file);
  RoomData parse(const std::filesystem::path& file, std::string_view text);

 private:
  const TileSet& tile_set(const std::filesystem::path& file);

  const Catalogue& catalogue_;
  const SpriteTable& sprites_;
  std::map<std::filesystem::path, TileSet> tile_sets_;  // most are shared by several maps
};

}  // namespace brinco

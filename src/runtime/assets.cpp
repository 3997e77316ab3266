/*
 * Loads a game's sprites, sounds and rooms up front and answers questions about a room from
 * memory. The sprite table comes first, since both the kinds and the room reader look sprites up
 * in it. Sounds and rooms are stored in catalogue order, which lets room() find its data by index.
 */
#include "runtime/assets.h"

#include <set>

#include "runtime/hash.h"
#include "runtime/room_reader.h"

namespace brinco {

Assets::Assets(const Catalogue& catalogue, const std::filesystem::path& folder)
    : sprites_(folder / "sprites", catalogue.sprites) {
  for (const KindInfo& info : catalogue.kinds) {
    // Grows to fit the highest kind index seen, so kinds may come in any order; one without a
    // sprite name keeps a default Sprite.
    kind_sprites_.resize(std::max(kind_sprites_.size(), index_of(info.kind) + 1));
    if (!info.sprite.empty()) kind_sprites_[index_of(info.kind)] = sprites_.require(info.sprite);
  }
  for (const SoundName& sound : catalogue.sounds) {
    sounds_.push_back(inspect_sound(folder / "sounds", sound));
  }
  RoomReader reader(catalogue, sprites_);
  for (const std::string_view name : catalogue.rooms) {
    rooms_.push_back(reader.read(folder / "rooms" / (std::string(name) + ".tmx")));
  }
}

std::vector<Sprite> Assets::sprites_placed_in(Room room) const {
  const RoomData& data = this->room(room);
  std::set<Sprite> placed{data.scenery->background.sprite};
  for (const Placement& placement : data.placements) placed.insert(sprite_of(placement.kind));
  for (const TileLayer& layer : data.scenery->layers) {
    for (const Picture& tile : layer.tiles) placed.insert(tile.sprite);
  }
  std::erase_if(placed, [&](Sprite sprite) { return !sprites_[sprite].has_picture(); });
  return {placed.begin(), placed.end()};
}

// Order counts as well as values. Tile layers add just their tile counts, while the names of the
// whole sprite table go in, so renaming or reordering sprites changes the fingerprint of every
// room.
std::uint64_t Assets::fingerprint(Room room) const {
  const RoomData& data = this->room(room);
  Hash hash;
  hash.add(index_of(room)).add(data.size.x).add(data.size.y);
  for (const Placement& placed : data.placements) {
    hash.add(index_of(placed.kind)).add(placed.position.x).add(placed.position.y);
    hash.add(placed.scale.x).add(placed.scale.y).add(placed.angle);
  }
  for (const Path& path : data.paths) {
    for (const Vec2 point : path.points) hash.add(point.x).add(point.y);
  }
  for (const TileLayer& layer : data.scenery->layers) hash.add(layer.tiles.size());
  for (std::size_t i = 0; i < sprites_.size(); ++i) hash.add(sprites_[static_cast<Sprite>(i)].name);
  return hash.value();
}

}  // namespace brinco

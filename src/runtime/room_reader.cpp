/*
 * Turns a Tiled map into a RoomData in two stages. The reader first joins the map's tile sets into
 * one table from tile number to Tile, loading each tile set file once and keeping it. A MapParser,
 * good for one map, then walks the map's children and fills placements, paths and scenery. The
 * room's size has to be read before any layer, because tile layers index their tiles by its width.
 * The table only points into the kept tile sets. Code after a call of TiledXml::fail relies on its
 * not returning.
 */
#include "runtime/room_reader.h"

#include "runtime/files.h"
#include "runtime/report.h"
#include "runtime/tiled_xml.h"

namespace brinco {
namespace {

namespace fs = std::filesystem;
using Tile = RoomReader::Tile;

// A tile object's `gid` is a tile's number in the map, with these flags on top.
constexpr std::uint32_t kFlippedX = 1U << 31U;
constexpr std::uint32_t kFlippedY = 1U << 30U;
// Keeps the low 28 bits, so it clears bits 28 and 29 as well as the two flags: 0x80000005 is tile
// 5, flipped in x.
constexpr std::uint32_t kTileNumber = (1U << 28U) - 1;

constexpr double kLargestRoom = 1e7;  // px

// Far above what the shipped rooms hold (0.4 MB, 5434 objects, 5 tile layers and 2 tile sets in a
// map; 32 KB in a tile set), so that no file makes start-up take much memory: each tile layer costs
// its room's width, and each tile set as many tiles as it has for each map that refers to it.
constexpr std::uintmax_t kLargestMap = std::uintmax_t{4} << 20U;      // bytes
constexpr std::uintmax_t kLargestTileSet = std::uintmax_t{1} << 20U;  // bytes
constexpr std::size_t kMostObjects = 100'000;
constexpr std::size_t kMostTileLayers = 64;
constexpr std::size_t kMostTileSets = 16;

// Only the bare file name counts, so "../pictures/crate.png" finds the sprite "crate" wherever the
// map says that the picture lies.
Sprite sprite_of(const TiledXml& xml, pugi::xml_node owner, const SpriteTable& sprites) {
  const fs::path source = owner.child("image").attribute("source").value();
  const std::optional<Sprite> sprite = sprites.find(source.stem().string());
  if (!sprite || !sprites[*sprite].has_picture()) {
    xml.fail("the picture \"" + source.string() + "\" is no sprite");
  }
  return *sprite;
}

template <class Nodes>
std::size_t count(const Nodes& nodes) {
  return static_cast<std::size_t>(std::distance(nodes.begin(), nodes.end()));
}

// Looks only at objects directly inside the map's children. Those in groups are not counted, but
// read_layer refuses a group anyway.
std::size_t count_objects(pugi::xml_node map) {
  std::size_t objects = 0;
  for (const pugi::xml_node layer : map.children()) objects += count(layer.children("object"));
  return objects;
}

std::string more_than(std::size_t most, const std::string& what) {
  return "has more than " + std::to_string(most) + " " + what;
}

// The keys are numbers within this tile set, not yet those of a map. A type that names no kind is
// no error here: its `kind` stays null, and read_object complains only if an object relies on it.
RoomReader::TileSet read_tile_set(const fs::path& file, const Catalogue& catalogue,
                                  const SpriteTable& sprites) {
  const TiledXml xml(file, read_asset(file, kLargestTileSet), "tileset");
  RoomReader::TileSet tiles;
  for (const pugi::xml_node tile : xml.root().children("tile")) {
    const std::string type = tile.attribute("type").value();
    tiles[tile.attribute("id").as_uint()] = {type, catalogue.find_kind(type),
                                             sprite_of(xml, tile, sprites)};
  }
  return tiles;
}

// Builds one room from its map.
class MapParser {
 public:
  MapParser(const TiledXml& map, const Catalogue& catalogue, const SpriteTable& sprites,
            std::map<std::uint32_t, const Tile*> tiles)
      : map_(map), catalogue_(catalogue), sprites_(sprites), tiles_(std::move(tiles)) {}

  // Moves the results out, hence the &&: a parser is spent after one call. Objects are counted
  // before any is read, so that the limit comes ahead of the memory. The count also includes paths
  // and scenery tiles, so it may reserve more placements than are made.
  RoomData parse() && {
    read_size_and_view(map_.root());
    const std::size_t objects = count_objects(map_.root());
    if (objects > kMostObjects) map_.fail(more_than(kMostObjects, "objects"));
    room_.placements.reserve(objects);
    for (const pugi::xml_node layer : map_.root().children()) read_layer(layer);
    // Greatest depth first, which is back to front: 100, 10, -5. No two layers share a depth, so
    // the order is fully determined.
    std::ranges::sort(scenery_.layers, std::greater(), &TileLayer::depth);
    room_.scenery = std::make_shared<Scenery>(std::move(scenery_));
    return std::move(room_);
  }

 private:
  void read_size_and_view(pugi::xml_node map) {
    // Tiled gives the size in tiles: 40 by 30 tiles of 32 by 32 px make a room of 1280 by 960. A
    // view without a size of its own shows the whole room.
    room_.size = map_.pair(map, "width", "height") * map_.pair(map, "tilewidth", "tileheight");
    View& view = room_.view;
    view.size = {map_.number_property(map, "view_width", room_.size.x),
                 map_.number_property(map, "view_height", room_.size.y)};
    for (const double side : {room_.size.x, room_.size.y, view.size.x, view.size.y}) {
      if (side < 1 || side > kLargestRoom) map_.fail("the room or its view has no usable size");
    }
    view.dead_zone = map_.number_property(map, "dead_zone", 0);
    if (const pugi::xml_node follow = TiledXml::property(map, "follow")) {
      view.followed = kind_named(follow.attribute("value").value());
    }
  }

  void read_layer(pugi::xml_node layer) {
    const std::string_view tag = layer.name();
    if (tag == "layer" || tag == "group") map_.fail("only object and image layers can be used");
    if (map_.number(layer, "offsetx", 0) != 0 || map_.number(layer, "offsety", 0) != 0) {
      map_.fail("a layer has an offset; move its objects instead");
    }
    // Children that are no layers, such as tile sets and properties, match no branch and add
    // nothing. An object layer is scenery if it has a depth, and otherwise holds instances and
    // paths.
    if (tag == "imagelayer") {
      scenery_.background = {sprite_of(map_, layer, sprites_),
                             map_.number_property(layer, "speed", 0)};
    } else if (tag == "objectgroup" && !TiledXml::property(layer, "depth").empty()) {
      read_tiles(layer);
    } else if (tag == "objectgroup") {
      const Colour blend = map_.tint(layer);
      for (const pugi::xml_node object : layer.children("object")) read_object(object, blend);
    }
  }

  void read_tiles(pugi::xml_node node) {
    // The fraction is cut off before the comparison, so 10.2 and 10.7 both become 10 and clash.
    const auto depth = static_cast<int>(map_.number_property(node, "depth", 0));
    if (std::ranges::count(scenery_.layers, depth, &TileLayer::depth) > 0) {
      map_.fail("two layers have the depth " + std::to_string(depth));
    }
    if (scenery_.layers.size() == kMostTileLayers) {
      map_.fail(more_than(kMostTileLayers, "scenery layers"));
    }
    TileLayer layer{depth, map_.tint(node), {}, ColumnIndex<std::size_t>(room_.size.x)};
    for (const pugi::xml_node object : node.children("object")) {
      const Picture tile = picture_of(object);
      // The index refers to a tile by its place in `tiles`, so the size has to be taken before the
      // tile is added.
      layer.places.insert(sprites_[tile.sprite].bounds_at(tile.position, tile.scale, tile.angle),
                          layer.tiles.size());
      layer.tiles.push_back(tile);
    }
    scenery_.layers.push_back(std::move(layer));
  }

  void read_object(pugi::xml_node object, Colour blend) {
    if (const pugi::xml_node line = object.child("polyline")) return read_path(object, line, false);
    if (const pugi::xml_node loop = object.child("polygon")) return read_path(object, loop, true);

    const std::string_view type = object.attribute("type").value();
    Placement placed{.position = map_.pair(object, "x", "y"), .blend = blend};
    if (object.attribute("gid").empty()) {
      placed.kind = kind_named(type);
    } else {
      const Tile& tile = tile_of(object);
      const Picture picture = picture_of(object);
      // An object's own type overrides its tile's. Only an untyped object on a tile with a known
      // kind can skip the lookup by name; in the other cases kind_named also reports a name that
      // is unknown.
      const bool known_tile = type.empty() && tile.kind != nullptr;
      placed.kind = known_tile ? tile.kind->kind : kind_named(type.empty() ? tile.type : type);
      placed.position = picture.position;
      placed.scale = picture.scale;
      placed.angle = picture.angle;
    }
    if (const pugi::xml_node visible = TiledXml::property(object, "visible")) {
      placed.visible = visible.attribute("value").as_bool();
    }
    room_.placements.push_back(placed);
  }

  void read_path(pugi::xml_node object, pugi::xml_node line, bool closed) {
    Path path{object.attribute("name").value(), map_.points(line)};
    // Points are relative to their object: (10, 0) in an object at (100, 50) becomes (110, 50).
    for (Vec2& point : path.points) point += map_.pair(object, "x", "y");
    if (path.length() == 0) map_.fail("the path \"" + path.name + "\" has no length");
    // A closed path repeats its first point at the end, so a triangle has four points.
    if (closed) path.points.push_back(path.points.front());
    room_.paths.push_back(std::move(path));
  }

  // Tiled gives the picture's rectangle, turned clockwise about its top left corner.
  Picture picture_of(pugi::xml_node object) const {
    const Sprite sprite = tile_of(object).sprite;
    const Rect& frame = sprites_[sprite].picture;
    const std::uint32_t gid = object.attribute("gid").as_uint();
    const Vec2 size = map_.pair(object, "width", "height");
    const Vec2 flip{(gid & kFlippedX) != 0 ? -1.0 : 1.0, (gid & kFlippedY) != 0 ? -1.0 : 1.0};
    // A 32 by 32 frame drawn 64 by 32 and flipped in x gets the scale (-2, 1).
    const Vec2 scale = size / frame.size() * flip;
    // Tiled turns clockwise, the game the other way. Subtracting from 0 keeps an unturned angle at
    // 0, where a minus sign would give -0.
    const double angle = 0 - map_.number(object, "rotation", 0);
    // Finds the sprite's origin, measured from the rectangle's corner before turning. Matching the
    // centres keeps a flipped picture inside its rectangle: with the scale (-2, 1) above and a
    // frame centre of (16, 16), it is (32, 16) - (-32, 16) = (64, 0), the top right corner.
    const Vec2 origin = size / 2 - frame.centre() * scale;
    return {.sprite = sprite,
            .position = map_.pair(object, "x", "y") + turned(origin, heading(angle)),
            .scale = scale,
            .angle = angle};
  }

  const Tile& tile_of(pugi::xml_node object) const {
    // An object without a `gid` reads as tile 0, while Tiled numbers its tiles from 1.
    const std::uint32_t number = object.attribute("gid").as_uint() & kTileNumber;
    const auto found = tiles_.find(number);
    if (found == tiles_.end()) map_.fail("no tile set has the tile " + std::to_string(number));
    return *found->second;
  }

  Kind kind_named(std::string_view name) const {
    const KindInfo* info = catalogue_.find_kind(name);
    if (info == nullptr) map_.fail("unknown kind \"" + std::string(name) + "\"");
    return info->kind;
  }

  const TiledXml& map_;
  const Catalogue& catalogue_;
  const SpriteTable& sprites_;
  std::map<std::uint32_t, const Tile*> tiles_;
  RoomData room_;
  Scenery scenery_;
};

}  // namespace

RoomData RoomReader::read(const fs::path& file) {
  return loading(file, [&] { return parse(file, read_asset(file, kLargestMap)); });
}

RoomData RoomReader::parse(const fs::path& file, std::string_view text) {
  const TiledXml map(file, text, "map");
  const auto references = map.root().children("tileset");
  if (count(references) > kMostTileSets) map.fail(more_than(kMostTileSets, "tile sets"));
  std::map<std::uint32_t, const Tile*> tiles;
  for (const pugi::xml_node reference : references) {
    // Any folder in the reference is dropped. A tile set embedded in the map has no source, and so
    // fails the test of the extension.
    const fs::path source = fs::path(reference.attribute("source").value()).filename();
    if (source.extension() != ".tsx") map.fail("a tile set has to be a .tsx file beside the map");
    const std::uint32_t first = reference.attribute("firstgid").as_uint();
    // With a `firstgid` of 101, the set's tile 4 is the map's tile 105. The loop must bind by
    // reference, as the table keeps the tile's address.
    for (const auto& [id, tile] : tile_set(file.parent_path() / source)) tiles[first + id] = &tile;
  }
  return MapParser(map, catalogue_, sprites_, std::move(tiles)).parse();
}

const RoomReader::TileSet& RoomReader::tile_set(const fs::path& file) {
  if (const auto known = tile_sets_.find(file); known != tile_sets_.end()) return known->second;
  // The right side is evaluated first, so a tile set that fails to load leaves no empty entry
  // behind. Later insertions do not move the sets already in the map, which keeps references to
  // them valid.
  return tile_sets_[file] =
             loading(file, [&] { return read_tile_set(file, catalogue_, sprites_); });
}

}  // namespace brinco

#include "tests/runtime/asset_folder.h"

#include <png.h>
#include <zlib.h>

#include <fstream>

#include "game.h"

namespace brinco::tiny {
namespace {

constexpr KindInfo kKinds[] = {
    {.name = "early", .kind = kEarly, .sprite = "box"},
    {.name = "late", .kind = kLate, .sprite = "box", .depth = 20},
    {.name = "child", .kind = kChild, .parent = kLate, .sprite = "box"},
    {.name = "gate", .kind = kGate, .sprite = "block", .traits = kFixed},
    {.name = "wall", .kind = kWall, .sprite = "block", .traits = kFixed | kSolid},
    {.name = "point", .kind = kPoint},
    {.name = "spark", .kind = kSpark, .sprite = "box", .traits = kFleeting},
    {.name = "button", .kind = kButton, .sprite = "box", .traits = kOnGui},
};
constexpr std::string_view kSprites[] = {"none"};
constexpr std::string_view kRooms[] = {"hall", "yard"};
constexpr SoundName kSounds[] = {{"thud"}};
constexpr Catalogue kCatalogue{kKinds, kSprites, kRooms, kSounds, {480, 270}};

constexpr std::string_view kSpriteTable = R"({"all": {
  "none": {"size": [0, 0], "origin": [0, 0]},
  "box": {"size": [20, 20], "origin": [10, 10], "density": 1, "frames": 4},
  "block": {"size": [50, 50], "origin": [0, 0], "density": 1},
  "particle_sphere": {"size": [0, 0], "origin": [0, 0]},
  "particle_spark": {"size": [0, 0], "origin": [0, 0]},
  "particle_smoke": {"size": [0, 0], "origin": [0, 0]},
  "particle_ring": {"size": [0, 0], "origin": [0, 0]},
  "particle_star": {"size": [0, 0], "origin": [0, 0]}}})";

constexpr std::string_view kTileSet = R"(<tileset objectalignment="topleft">
  <tile id="0" type="wall"><image source="../sprites/all/block.png"/></tile>
  <tile id="1" type="early"><image source="../sprites/all/box.png"/></tile></tileset>)";

constexpr std::string_view kMapStart = R"(
  <map width="80" height="20" tilewidth="50" tileheight="50"><properties>
  <property name="view_width" value="960"/><property name="view_height" value="540"/>
  <property name="follow" value="point"/><property name="dead_zone" value="100"/></properties>
  <tileset firstgid="1" source="kinds.tsx"/>)";

}  // namespace

const Catalogue& catalogue() { return kCatalogue; }

std::string map_with(std::string_view layers) {
  return std::string(kMapStart).append(layers).append("</map>");
}

std::string png_of_size(int width, int height) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
  const std::vector<png_byte> white(PNG_IMAGE_SIZE(image), 255);
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, white.data(), 0, nullptr);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, 0, white.data(), 0, nullptr);
  return bytes;
}

std::string png_claiming(std::uint32_t width, std::uint32_t height) {
  constexpr std::size_t kHeaderType = 12;  // bytes into the file: signature and length
  constexpr std::size_t kHeaderData = kHeaderType + 4;
  constexpr std::size_t kHeaderCrc = kHeaderData + 13;
  std::string bytes = png_of_size(1, 1);
  const auto put = [&](std::size_t at, std::uint32_t value) {
    for (std::size_t byte = 0; byte < 4; ++byte) bytes[at + byte] = char(value >> (24 - 8 * byte));
  };
  put(kHeaderData, width);
  put(kHeaderData + 4, height);
  const auto* typed = reinterpret_cast<const Bytef*>(bytes.data() + kHeaderType);
  put(kHeaderCrc, crc32_z(crc32_z(0, nullptr, 0), typed, kHeaderCrc - kHeaderType));
  return bytes;
}

AssetFolder::AssetFolder() {
  write("sprites/sprites.json", kSpriteTable);
  write("sprites/all/box.png", png_of_size(40, 40));
  write("sprites/all/block.png", png_of_size(50, 50));
  write("rooms/kinds.tsx", kTileSet);
  write("rooms/hall.tmx", map_with(""));
  write("rooms/yard.tmx", map_with(""));
  create_directory(path() / "sounds");
  copy_file(find_asset_folder() / "sounds/SOUND_MUERTE.ogg", path() / "sounds/thud.ogg");
}

void AssetFolder::write(const std::filesystem::path& file, std::string_view bytes) const {
  create_directories((path() / file).parent_path());
  std::ofstream(path() / file, std::ios::binary) << bytes;
}

}  // namespace brinco::tiny

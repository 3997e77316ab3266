/*
 * Builds a small, valid asset folder on disk, and makes maps, pictures and sounds, sound or
 * deliberately odd, to put into it. AssetFolder's constructor writes a sprite table, two sheets, a
 * tile set and two empty maps that agree with the catalogue, and borrows one real sound; write()
 * can then replace each of them. The builders that alter a PNG header or an Ogg page compute its
 * checksum anew as their last step, so that a reader gets past it to the claim under test.
 */
#include "tests/runtime/asset_folder.h"

#include <ogg/ogg.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <fstream>

#include "game.h"
#include "runtime/files.h"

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

// The box needs room for 4 frames of 20 x 20. The sprites of size 0 get no picture file in the
// folder.
constexpr std::string_view kSpriteTable = R"({"all": {
  "none": {"size": [0, 0], "origin": [0, 0]},
  "box": {"size": [20, 20], "origin": [10, 10], "density": 1, "frames": 4},
  "block": {"size": [50, 50], "origin": [0, 0], "density": 1},
  "particle_sphere": {"size": [0, 0], "origin": [0, 0]},
  "particle_spark": {"size": [0, 0], "origin": [0, 0]},
  "particle_smoke": {"size": [0, 0], "origin": [0, 0]},
  "particle_ring": {"size": [0, 0], "origin": [0, 0]},
  "particle_star": {"size": [0, 0], "origin": [0, 0]}}})";

// Ids start at 0, but the maps use this set with firstgid 1, so the wall is gid 1 and the box gid
// 2. Image paths are relative to rooms/, where the set is written.
constexpr std::string_view kTileSet = R"(<tileset objectalignment="topleft">
  <tile id="0" type="wall"><image source="../sprites/all/block.png"/></tile>
  <tile id="1" type="early"><image source="../sprites/all/box.png"/></tile></tileset>)";

// Writes `value` over the bytes at `at`, little-endian.
template <typename Value>
void put_little(std::string& bytes, std::size_t at, Value value) {
  // Unsigned, so that a negative value is written in two's complement. The value's type fixes how
  // many bytes are overwritten: 8000 as a uint32 is 0x1F40 and becomes 40 1F 00 00.
  const auto bits = static_cast<std::make_unsigned_t<Value>>(value);
  for (std::size_t byte = 0; byte < sizeof bits; ++byte) {
    bytes[at + byte] = static_cast<char>(bits >> (8 * byte));
  }
}

// The real game's death, of less than a second.
std::filesystem::path shipped_sound() { return find_asset_folder() / "sounds/SOUND_MUERTE.ogg"; }

// 80 x 20 tiles of 50 make 4000 x 1000. The map element stays open for map_with() to close.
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
  // Without a buffer the call only measures; the second one fills a string of that size.
  png_image_write_to_memory(&image, nullptr, &size, 0, white.data(), 0, nullptr);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, 0, white.data(), 0, nullptr);
  return bytes;
}

std::string png_stored(int width, int height) {
  constexpr char kDepth = 16;     // bits a channel
  constexpr char kWithAlpha = 6;  // red, green, blue and alpha
  constexpr int kPixelBytes = 8;
  const auto big = [](std::uint32_t value) {
    std::string bytes;
    for (int byte = 3; byte >= 0; --byte) bytes += static_cast<char>(value >> (8 * byte));
    return bytes;
  };
  const auto chunk = [&](const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto* start = reinterpret_cast<const Bytef*>(typed.data());
    // The length counts the data alone, while the CRC covers the type as well.
    return big(data.size()) + typed + big(crc32_z(crc32_z(0, nullptr, 0), start, typed.size()));
  };
  // 4 + 4 + 1 + 1 + 3 = 13 bytes; the three zeros stand for the standard compression and
  // filtering, and no interlacing.
  const std::string header = big(width) + big(height) + kDepth + kWithAlpha + std::string(3, '\0');
  // The leading 0 says that the row is unfiltered. A row of 1600 pixels takes 1 + 1600 * 8 = 12801
  // bytes.
  const std::string row = '\0' + std::string(std::size_t(width) * kPixelBytes, '\xff');
  std::string pixels;
  for (int y = 0; y < height; ++y) pixels += row;  // each row after its filter
  // An upper limit; compress2() lowers `size` to what it wrote, and the string is cut to that.
  uLongf size = compressBound(pixels.size());
  std::string stored(size, '\0');
  compress2(reinterpret_cast<Bytef*>(stored.data()), &size,
            reinterpret_cast<const Bytef*>(pixels.data()), pixels.size(), Z_NO_COMPRESSION);
  stored.resize(size);
  return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", stored) + chunk("IEND", "");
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
  // Covers the 4 bytes of the type and the 13 of the data, so both numbers must be in place by
  // now.
  put(kHeaderCrc, crc32_z(crc32_z(0, nullptr, 0), typed, kHeaderCrc - kHeaderType));
  return bytes;
}

std::size_t ogg_page_size(std::string_view page) {
  // `page` must hold the header and the whole lacing table, but the body may be absent and more
  // may follow.
  const auto lacing = page.substr(kOggHeader, static_cast<unsigned char>(page[kOggHeader - 1]));
  std::size_t size = kOggHeader + lacing.size();
  // Where char is signed, a lacing value of 255 would otherwise count as -1.
  for (const char value : lacing) size += static_cast<unsigned char>(value);
  return size;
}

// `number` counts from 0. A page does not say where the next begins, so each one before it has to
// be measured.
std::size_t ogg_page_start(std::string_view bytes, int number) {
  std::size_t start = 0;
  for (int page = 0; page < number; ++page) start += ogg_page_size(bytes.substr(start));
  return start;
}

void seal_ogg_page(std::string& bytes, std::size_t start) {
  const auto size = static_cast<long>(ogg_page_size(std::string_view(bytes).substr(start)));
  auto* page = reinterpret_cast<unsigned char*>(&bytes[start]);
  const long header = static_cast<long>(kOggHeader) + page[kOggHeader - 1];
  // ogg_page only points into `bytes`, so the new CRC lands in the string itself.
  ogg_page sealed{page, header, page + header, size - header};
  ogg_page_checksum_set(&sealed);
}

std::string sound_claiming(double seconds) {
  constexpr double kSampleRate = 44100;  // per second
  std::string bytes = read_file(shipped_sound()).value();
  const std::size_t last = bytes.rfind("OggS");
  // The position counts samples: 30 s become 1323000. The pages before keep theirs, so a small
  // claim falls below them.
  put_little(bytes, last + kOggPositionAt, static_cast<std::int64_t>(seconds * kSampleRate));
  seal_ogg_page(bytes, last);
  return bytes;
}

std::string sound_at_rate(std::uint32_t rate) {
  // One byte of type, six of name, four of version and one of channels come before the rate.
  constexpr std::size_t kRateAt = 12;  // bytes into the first packet, which the first page holds
  std::string bytes = read_file(shipped_sound()).value();
  const auto lacing = static_cast<unsigned char>(bytes[kOggHeader - 1]);
  put_little(bytes, kOggHeader + lacing + kRateAt, rate);
  seal_ogg_page(bytes, 0);
  return bytes;
}

std::string sound_of_packets(int packets) {
  constexpr std::size_t kPerPage = 255;  // packets: a lacing value of 1 each
  constexpr char kLastPage = 4;          // a flag
  constexpr char kSilence = 0x0e;        // a packet of sound, of a long block, that stops at once
  const std::string shipped = read_file(shipped_sound()).value();
  const auto page_at = [&](std::size_t at) { return std::string_view(shipped).substr(at); };
  std::size_t sound = 0;  // the first page after the headers, whose position is not zero
  std::uint32_t number = 0;
  // `number` counts the header pages passed over, so that the new pages continue the numbering
  // without a gap.
  for (; page_at(sound).substr(kOggPositionAt, 8) == std::string(8, '\0'); ++number) {
    sound += ogg_page_size(page_at(sound));
  }
  std::string bytes = shipped.substr(0, sound);
  // 10000 packets make 39 pages of 255 and a last one of 55.
  for (int left = packets; left > 0; left -= static_cast<int>(kPerPage), ++number) {
    const auto here = static_cast<std::size_t>(std::min<int>(left, kPerPage));
    const std::size_t start = bytes.size();
    bytes += "OggS";
    bytes += '\0';
    bytes += left == static_cast<int>(here) ? kLastPage : '\0';
    bytes += std::string(8, '\0');  // the position, which claims that nothing plays
    bytes += shipped.substr(kOggSerialAt, 4);
    bytes += std::string(8, '\0');  // the page's number and CRC
    put_little(bytes, start + kOggNumberAt, number);
    bytes += static_cast<char>(here);
    // A lacing value below 255 ends its packet, so each 1 stands for a whole packet of one byte.
    bytes += std::string(here, '\1') + std::string(here, kSilence);
    seal_ogg_page(bytes, start);
  }
  return bytes;
}

AssetFolder::AssetFolder() {
  write("sprites/sprites.json", kSpriteTable);
  // Two by two frames of 20 x 20, as many as the table gives the box.
  write("sprites/all/box.png", png_of_size(40, 40));
  write("sprites/all/block.png", png_of_size(50, 50));
  write("rooms/kinds.tsx", kTileSet);
  write("rooms/hall.tmx", map_with(""));
  write("rooms/yard.tmx", map_with(""));
  create_directory(path() / "sounds");
  copy_file(shipped_sound(), path() / "sounds/thud.ogg");
}

// Makes the folders on the way and replaces a file that is there. Binary mode keeps line feeds as
// they are, and the stream is closed by the end of the statement, so that a load started next
// finds every byte.
void AssetFolder::write(const std::filesystem::path& file, std::string_view bytes) const {
  create_directories((path() / file).parent_path());
  std::ofstream(path() / file, std::ios::binary) << bytes;
}

}  // namespace brinco::tiny

#include "runtime/sprites.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/png_check.h"
#include "runtime/report.h"

namespace brinco {
namespace {

using nlohmann::json;

// Far beyond any number that a real sprite has, so that one past them is a slip.
constexpr double kMostRoomPixels = 1e6;
constexpr double kMostDensity = 64;  // picture pixels per room pixel
constexpr double kMostFrames = 4096;

// Far above the table shipped (30 KB, 380 rows, 4 levels deep), which the game reads whole.
constexpr std::uintmax_t kLargestTable = std::uintmax_t{1} << 20U;  // bytes
constexpr std::size_t kMostSprites = 8192;  // well within what a Sprite can number
constexpr int kDeepestTable = 16;           // levels of objects and arrays

// What a number of the table may be.
struct Bounds {
  double least = 0;
  double most = 0;
  bool whole = false;
};
constexpr Bounds kPlace{-kMostRoomPixels, kMostRoomPixels};
constexpr Bounds kExtent{0, kMostRoomPixels};
constexpr Bounds kDensity{0, kMostDensity};
constexpr Bounds kFrames{1, kMostFrames, true};

// One sprite's row of the table. Each number is checked as a double before anything is made of it,
// so that no product of them overflows and no conversion to int is out of range.
class Row {
 public:
  Row(const std::filesystem::path& table, const std::string& name, const json& row)
      : table_(table), name_(name), row_(row) {}

  bool has(const char* key) const { return row_.contains(key); }
  bool flag(const char* key) const { return row_.value(key, false); }
  double number(const char* key, Bounds bounds) const { return checked(row_.at(key), key, bounds); }
  Vec2 pair(const char* key, Bounds bounds, std::size_t first = 0) const {
    const json& numbers = row_.at(key);
    return {checked(numbers.at(first), key, bounds), checked(numbers.at(first + 1), key, bounds)};
  }

 private:
  double checked(const json& value, const char* key, Bounds bounds) const {
    const auto number = value.get<double>();
    const bool inside = number >= bounds.least && number <= bounds.most;  // false for NaN
    if (!inside || (bounds.whole && number != std::floor(number))) {
      throw AssetError(table_, name_ + "'s " + key + " cannot be " + value.dump());
    }
    return number;
  }

  const std::filesystem::path& table_;
  const std::string& name_;
  const json& row_;
};

Shape read_mask(const Row& row, const Rect& picture) {
  if (row.has("circle")) {
    const double radius = row.number("circle", kExtent);
    return {.centre = {}, .half = {radius, radius}, .round = true};
  }
  const Rect box =
      row.has("box") ? Rect::at(row.pair("box", kPlace), row.pair("box", kExtent, 2)) : picture;
  return {.centre = box.centre(), .half = box.size() / 2};
}

SpriteInfo read_row(const std::string& name, const Row& row, const std::filesystem::path& folder) {
  SpriteInfo sprite;
  sprite.name = name;
  sprite.picture = Rect::at(row.pair("origin", kPlace) * -1, row.pair("size", kExtent));
  sprite.frames = row.has("frames") ? static_cast<int>(row.number("frames", kFrames)) : 1;
  sprite.mask = read_mask(row, sprite.picture);
  sprite.steady = row.flag("steady");
  if (row.has("density")) {
    const Vec2 pixels = sprite.picture.size() * row.number("density", kDensity);
    sprite.file = folder / (name + ".png");
    sprite.frame_width = static_cast<int>(std::lround(pixels.x));
    sprite.frame_height = static_cast<int>(std::lround(pixels.y));
  }
  return sprite;
}

// Throws at the first value that lies too deep, before the parser makes more of it.
std::vector<SpriteInfo> read_table(const std::filesystem::path& table,
                                   const std::filesystem::path& folder) {
  const auto shallow = [&](int depth, json::parse_event_t, const json&) {
    if (depth < kDeepestTable) return true;
    throw AssetError(table, "nests deeper than " + std::to_string(kDeepestTable) + " levels");
  };
  const json groups = json::parse(read_asset(table, kLargestTable), shallow);
  std::vector<SpriteInfo> sprites;
  for (const auto& [group, rows] : groups.items()) {
    for (const auto& [name, row] : rows.items()) {
      sprites.push_back(read_row(name, Row(table, name, row), folder / group));
    }
  }
  if (sprites.size() > kMostSprites) {
    throw AssetError(table, "has more than " + std::to_string(kMostSprites) + " sprites");
  }
  return sprites;
}

// Pictures are decoded only when a room needs them; this finds a bad one at start-up instead.
void check_sheet(const SpriteInfo& sprite) {
  const PictureSize size = check_png(sprite.file);
  if (const char* fault = sprite.sheet_fault(size.width, size.height)) {
    throw AssetError(sprite.file, std::string("is ") + fault);
  }
}

}  // namespace

Shape SpriteInfo::mask_at(Vec2 position, Vec2 scale, double angle) const {
  if (steady) return mask.moved(position);
  const Vec2 axis = heading(angle);
  const Vec2 centre = position + turned(mask.centre * scale, axis);
  const Vec2 stretch = abs(scale);
  if (!mask.round) return {centre, mask.half * stretch, axis};
  return {.centre = centre, .half = mask.half * std::max(stretch.x, stretch.y), .round = true};
}

const char* SpriteInfo::sheet_fault(std::int64_t width, std::int64_t height) const {
  if (width > kMostSheetSide || height > kMostSheetSide || width * height > kMostSheetPixels) {
    return "larger than any sheet may be";
  }
  constexpr const char* kTooSmall = "too small for the frames that the sprite table gives it";
  const std::int64_t columns = width / frame_width;
  if (columns < 1) return kTooSmall;
  const std::int64_t rows = (frames + columns - 1) / columns;  // that the frames take
  if (height / frame_height < rows) return kTooSmall;
  if (columns > frames || height / frame_height > rows) return "larger than its frames need";
  return nullptr;
}

Rect SpriteInfo::bounds_at(Vec2 position, Vec2 scale, double angle) const {
  const Vec2 axis = heading(angle);
  const Vec2 centre = position + turned(picture.centre() * scale, axis);
  return Shape{centre, picture.size() / 2 * abs(scale), axis}.bounds();
}

SpriteTable::SpriteTable(const std::filesystem::path& folder,
                         std::span<const std::string_view> named)
    : table_file_(folder / "sprites.json"),
      sprites_(loading(table_file_, [&] { return read_table(table_file_, folder); })) {
  for (const SpriteInfo& sprite : sprites_) {
    const bool flat = sprite.frame_width < 1 || sprite.frame_height < 1;
    if (sprite.has_picture() && flat) {
      throw AssetError(table_file_, sprite.name + " has no frame to show");
    }
    if (sprite.has_picture()) check_sheet(sprite);
  }
  for (std::size_t i = 0; i < named.size(); ++i) {
    const std::size_t found = index_of(require(named[i]));
    std::swap(sprites_[i], sprites_[found]);
  }
}

std::optional<Sprite> SpriteTable::find(std::string_view name) const {
  const auto found = std::ranges::find(sprites_, name, &SpriteInfo::name);
  if (found == sprites_.end()) return std::nullopt;
  return static_cast<Sprite>(found - sprites_.begin());
}

std::vector<Sprite> SpriteTable::in_group(std::string_view group) const {
  std::vector<Sprite> members;
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    if (sprites_[i].file.parent_path().filename() == group)
      members.push_back(static_cast<Sprite>(i));
  }
  return members;
}

Sprite SpriteTable::require(std::string_view name) const {
  if (const auto sprite = find(name)) return *sprite;
  throw AssetError(table_file_, "has no sprite " + std::string(name));
}

}  // namespace brinco

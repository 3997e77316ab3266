#include "runtime/sprites.h"

#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/png_check.h"
#include "runtime/report.h"

namespace brinco {
namespace {

using nlohmann::json;

Vec2 read_pair(const json& pair, std::size_t first = 0) {
  return {pair.at(first).get<double>(), pair.at(first + 1).get<double>()};
}

Shape read_mask(const json& row, const Rect& picture) {
  if (row.contains("circle")) {
    const auto radius = row["circle"].get<double>();
    return {.centre = {}, .half = {radius, radius}, .round = true};
  }
  const Rect box =
      row.contains("box") ? Rect::at(read_pair(row["box"]), read_pair(row["box"], 2)) : picture;
  return {.centre = box.centre(), .half = box.size() / 2};
}

SpriteInfo read_row(const std::string& name, const json& row, const std::filesystem::path& folder) {
  SpriteInfo sprite;
  sprite.name = name;
  sprite.picture = Rect::at(read_pair(row.at("origin")) * -1, read_pair(row.at("size")));
  sprite.frames = row.value("frames", 1);
  sprite.mask = read_mask(row, sprite.picture);
  sprite.steady = row.value("steady", false);
  if (row.contains("density")) {
    const Vec2 pixels = sprite.picture.size() * row["density"].get<double>();
    sprite.file = folder / (name + ".png");
    sprite.frame_width = static_cast<int>(std::lround(pixels.x));
    sprite.frame_height = static_cast<int>(std::lround(pixels.y));
  }
  return sprite;
}

// Pictures are decoded only when a room needs them; this finds a bad one at start-up instead.
void check_sheet(const SpriteInfo& sprite) {
  const PictureSize size = check_png(sprite.file);
  if (!sprite.fits_in(size.width, size.height)) {
    throw AssetError(sprite.file, "is too small for the frames that the sprite table gives it");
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

bool SpriteInfo::fits_in(std::int64_t width, std::int64_t height) const {
  const std::int64_t columns = width / frame_width;
  const std::int64_t rows = height / frame_height;
  return columns > 0 && rows >= (frames + columns - 1) / columns;
}

Rect SpriteInfo::bounds_at(Vec2 position, Vec2 scale, double angle) const {
  const Vec2 axis = heading(angle);
  const Vec2 centre = position + turned(picture.centre() * scale, axis);
  return Shape{centre, picture.size() / 2 * abs(scale), axis}.bounds();
}

SpriteTable::SpriteTable(const std::filesystem::path& folder,
                         std::span<const std::string_view> named)
    : table_file_(folder / "sprites.json") {
  const std::string text = read_asset(table_file_);
  try {
    const json groups = json::parse(text);
    for (const auto& [group, rows] : groups.items()) {
      for (const auto& [name, row] : rows.items()) {
        sprites_.push_back(read_row(name, row, folder / group));
      }
    }
  } catch (const json::exception& error) {
    throw AssetError(table_file_, error.what());
  }

  for (const SpriteInfo& sprite : sprites_) {
    const bool flat = sprite.frame_width < 1 || sprite.frame_height < 1;
    if (sprite.frames < 1 || (sprite.has_picture() && flat)) {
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

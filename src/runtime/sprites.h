#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/ids.h"
#include "runtime/shape.h"

namespace brinco {

// The sprite with neither picture nor mask.
constexpr Sprite kNoSprite{};

// Far above the largest sheet shipped (3456 x 1944), so that a header beyond them is a lie.
constexpr std::int64_t kMostSheetSide = 8192;                      // pixels
constexpr std::int64_t kMostSheetPixels = std::int64_t{1} << 25U;  // width times height
// Such a sheet's pixels at 16 bits a channel with alpha, which a noisy picture barely compresses,
// and a sixteenth more for the framing of chunks and of zlib and for chunks beside the pixels. A
// larger file is no sheet, and is refused before it is read.
constexpr std::uintmax_t kLargestSheetFile = kMostSheetPixels * 8 / 16 * 17;  // bytes

struct SpriteInfo {
  std::string name;
  std::filesystem::path file;  // empty for a sprite that is only a mask
  Rect picture;                // one frame, from the origin, in room pixels
  int frames = 1;
  int frame_width = 0;  // picture pixels; the sheet holds the frames in rows, with no gap
  int frame_height = 0;
  Shape mask;           // from the origin
  bool steady = false;  // the mask neither scales nor turns with the picture

  bool has_picture() const { return !file.empty(); }
  Shape mask_at(Vec2 position, Vec2 scale, double angle) const;
  Rect bounds_at(Vec2 position, Vec2 scale, double angle) const;  // of the picture
  // Why a sheet of so many pixels does not suit the frames, or null if it does. It has to hold them
  // all, in rows of at most `frames`, and have less than a frame to spare at its right and bottom,
  // so that reading it never takes much more memory than the frames do.
  const char* sheet_fault(std::int64_t width, std::int64_t height) const;
};

// A sprite that is going to be shown.
struct SpriteUse {
  Sprite sprite = kNoSprite;
  std::optional<int> only_frame{};
};

class SpriteTable {
 public:
  // Reads `sprites.json` in `folder` and checks each picture file. The sprites in `named` take
  // the first numbers. Throws AssetError.
  SpriteTable(const std::filesystem::path& folder, std::span<const std::string_view> named);

  const SpriteInfo& operator[](Sprite sprite) const { return sprites_[index_of(sprite)]; }
  std::size_t size() const { return sprites_.size(); }

  std::optional<Sprite> find(std::string_view name) const;
  Sprite require(std::string_view name) const;                 // throws AssetError
  std::vector<Sprite> in_group(std::string_view group) const;  // those that have a picture

 private:
  std::filesystem::path table_file_;
  std::vector<SpriteInfo> sprites_;
};

}  // namespace brinco

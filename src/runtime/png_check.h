#pragma once

#include <cstdint>
#include <filesystem>

namespace brinco {

struct PictureSize {
  std::int64_t width = 0;  // pixels
  std::int64_t height = 0;
};

// Reads a PNG file of no more bytes than a sheet may have, and checks the CRC of every chunk, from
// the signature to the end chunk, which has to close the file. It decodes nothing, and streams the
// file. Throws AssetError.
PictureSize check_png(const std::filesystem::path& file);

}  // namespace brinco

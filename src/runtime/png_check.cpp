#include "runtime/png_check.h"

#include <zlib.h>

#include <string>

#include "runtime/files.h"
#include "runtime/report.h"

namespace brinco {
namespace {

// A PNG file is its signature and then chunks: length, type, data and the CRC of type and data.
constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t kFieldSize = 4;  // bytes of a length, a type or a CRC
constexpr std::size_t kFraming = 3 * kFieldSize;
constexpr std::string_view kHeaderType = "IHDR";  // first; the width and the height start it
constexpr std::string_view kEndType = "IEND";
constexpr const char* kNotPng = "is not a PNG picture";
// Far above the largest sheet shipped (1.4 MB), which is read whole to be checked.
constexpr std::uintmax_t kLargestPicture = std::uintmax_t{16} << 20U;  // bytes

std::uint32_t big_endian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, kFieldSize)) {
    value = value << 8U | static_cast<unsigned char>(byte);
  }
  return value;
}

std::uint32_t crc_of(std::string_view bytes) {
  return crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size());
}

// The first chunk has to be the header.
PictureSize size_in(const std::filesystem::path& file, std::string_view typed_header) {
  const std::string_view data = typed_header.substr(kFieldSize);
  if (!typed_header.starts_with(kHeaderType) || data.size() < 2 * kFieldSize) {
    throw AssetError(file, kNotPng);
  }
  return {big_endian(data), big_endian(data.substr(kFieldSize))};
}

PictureSize check(const std::filesystem::path& file, std::string_view bytes) {
  if (!bytes.starts_with(kSignature)) throw AssetError(file, kNotPng);

  std::string_view rest = bytes.substr(kSignature.size());
  const auto fault = [&](const std::string& what) {
    return AssetError(file, what + " at byte " + std::to_string(bytes.size() - rest.size()));
  };
  std::optional<PictureSize> size;
  for (std::string_view type; type != kEndType;) {
    const std::uint32_t length = rest.size() < kFraming ? 0 : big_endian(rest);
    if (rest.size() < kFraming || length > rest.size() - kFraming) throw fault("is cut short");
    const std::string_view typed = rest.substr(kFieldSize, kFieldSize + length);
    if (crc_of(typed) != big_endian(rest.substr(kFieldSize + typed.size()))) {
      throw fault("is damaged in the chunk");
    }
    if (!size) size = size_in(file, typed);
    type = typed.substr(0, kFieldSize);
    rest.remove_prefix(kFraming + length);
  }
  if (!rest.empty()) throw fault("goes on after its end");
  return *size;
}

}  // namespace

PictureSize check_png(const std::filesystem::path& file) {
  return loading(file, [&] { return check(file, read_asset(file, kLargestPicture)); });
}

}  // namespace brinco

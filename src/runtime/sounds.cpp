#include "runtime/sounds.h"

#include <fstream>

#include "runtime/report.h"

namespace brinco {
namespace {

// An Ogg file is a row of pages. The first holds the sample rate; the last, the number of samples.
constexpr std::string_view kPageStart{"OggS\0", 5};
constexpr std::string_view kLastPageStart{"OggS\0\4", 6};
constexpr std::string_view kLastPageContinued{"OggS\0\5", 6};
constexpr std::size_t kSampleCountAt = 6;
constexpr std::size_t kPageHeaderSize = 27;
constexpr std::streamoff kLargestPage = 65307;
constexpr std::string_view kVorbisTag = "\1vorbis";
constexpr std::size_t kVorbisTagAt = 28;
constexpr std::size_t kSampleRateAt = 40;
constexpr std::streamoff kHeadSize = 44;

std::string read_at(std::ifstream& file, std::streamoff from, std::streamoff count) {
  std::string bytes(static_cast<std::size_t>(count), '\0');
  file.seekg(from).read(bytes.data(), count);
  return bytes;
}

double little_endian(std::string_view bytes) {
  double value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    value = value * 256 + static_cast<unsigned char>(*byte);
  }
  return value;
}

}  // namespace

SoundInfo inspect_sound(const std::filesystem::path& folder, const SoundName& sound) {
  const std::string name(sound.name);
  const std::filesystem::path path = folder / (name + ".ogg");
  std::error_code error;
  const auto size = static_cast<std::streamoff>(std::filesystem::file_size(path, error));
  std::ifstream file(path, std::ios::binary);
  if (error || !file) throw AssetError(path, "cannot be opened");

  const std::string head = read_at(file, 0, kHeadSize);
  const double rate = little_endian(head.substr(kSampleRateAt));
  if (!head.starts_with(kPageStart) || !head.substr(kVorbisTagAt).starts_with(kVorbisTag) ||
      rate == 0) {
    throw AssetError(path, "is not an Ogg Vorbis sound");
  }

  const std::streamoff tail_size = std::min(size, kLargestPage);
  const std::string tail = read_at(file, size - tail_size, tail_size);
  const std::size_t page = std::min(tail.rfind(kLastPageStart), tail.rfind(kLastPageContinued));
  if (page == std::string::npos || tail.size() - page < kPageHeaderSize) {
    throw AssetError(path, "is cut short");
  }
  return {name, path, sound.song, little_endian(tail.substr(page + kSampleCountAt, 8)) / rate};
}

}  // namespace brinco

#include "runtime/png_check.h"

#include <zlib.h>

#include <algorithm>
#include <string>

#include "runtime/files.h"
#include "runtime/report.h"
#include "runtime/sprites.h"

namespace brinco {
namespace {

// A PNG file is its signature and then chunks: length, type, data and the CRC of type and data.
constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t kFieldSize = 4;  // bytes of a length, a type or a CRC
constexpr std::size_t kFraming = 3 * kFieldSize;
constexpr std::string_view kHeaderType = "IHDR";  // first; the width and the height start it
constexpr std::string_view kEndType = "IEND";
constexpr const char* kNotPng = "is not a PNG picture";
// The chunks stream through a buffer of this size, so that no picture is ever in memory whole.
constexpr std::size_t kBufferSize = std::size_t{64} << 10U;  // bytes

std::uint32_t big_endian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, kFieldSize)) {
    value = value << 8U | static_cast<unsigned char>(byte);
  }
  return value;
}

// Reads a file in order, up to the size that it had when it was opened: what is written after that
// is not read. It reads a buffer at a time, as a file of many small chunks would otherwise cost a
// call to the system for each of their fields.
class Reader {
 public:
  explicit Reader(const std::filesystem::path& file)
      : file_(file), input_(open_asset(file, kLargestSheetFile)) {}

  std::uintmax_t position() const { return position_; }
  std::uintmax_t left() const { return input_.size() - position_; }

  // The next `count` bytes, of at most the buffer's size and of no more than are left. The view is
  // good until the next call.
  std::string_view take(std::size_t count) {
    count = static_cast<std::size_t>(std::min<std::uintmax_t>({count, kBufferSize, left()}));
    if (end_ - start_ < count) refill(count);
    const std::string_view bytes(&buffer_[start_], count);
    start_ += count;
    position_ += count;
    return bytes;
  }

 private:
  // Keeps what is buffered and not taken, and reads on after it as far as the buffer or the file
  // goes.
  void refill(std::size_t count) {
    std::copy(buffer_.begin() + start_, buffer_.begin() + end_, buffer_.begin());
    end_ -= start_;
    start_ = 0;
    const std::uintmax_t unread = left() - end_;
    const auto room =
        static_cast<std::size_t>(std::min<std::uintmax_t>(kBufferSize - end_, unread));
    std::error_code error;
    end_ += input_.read(std::span(buffer_).subspan(end_, room), error);
    if (error) throw AssetError(file_, "cannot be read: " + error.message());
    if (end_ < count) {
      throw AssetError(file_, "is cut short at byte " + std::to_string(position_ + end_));
    }
  }

  const std::filesystem::path& file_;
  InputFile input_;
  std::uintmax_t position_ = 0;  // of the next byte to take
  std::string buffer_ = std::string(kBufferSize, '\0');
  std::size_t start_ = 0;  // of what is buffered and not taken
  std::size_t end_ = 0;
};

// A chunk that has been read through, with the first bytes of its data.
struct Chunk {
  std::string type;
  std::uint32_t length = 0;  // bytes of data
  std::string start;
};

Chunk next_chunk(const std::filesystem::path& file, Reader& reader) {
  const auto fault = [&, at = reader.position()](const std::string& what) {
    return AssetError(file, what + " at byte " + std::to_string(at));
  };
  if (reader.left() < kFraming) throw fault("is cut short");
  const std::string_view head = reader.take(2 * kFieldSize);
  Chunk chunk{.type = std::string(head.substr(kFieldSize)), .length = big_endian(head)};
  if (chunk.length > reader.left() - kFieldSize) throw fault("is cut short");

  const auto crc_with = [](uLong crc, std::string_view bytes) {
    return crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  };
  uLong crc = crc_with(crc32_z(0, nullptr, 0), chunk.type);
  for (std::uint32_t rest = chunk.length; rest > 0;) {
    const std::string_view piece = reader.take(rest);
    if (rest == chunk.length) chunk.start = piece.substr(0, 2 * kFieldSize);
    crc = crc_with(crc, piece);
    rest -= static_cast<std::uint32_t>(piece.size());
  }
  if (crc != big_endian(reader.take(kFieldSize))) throw fault("is damaged in the chunk");
  return chunk;
}

// The first chunk has to be the header.
PictureSize size_in(const std::filesystem::path& file, const Chunk& header) {
  if (header.type != kHeaderType || header.length < 2 * kFieldSize) throw AssetError(file, kNotPng);
  return {big_endian(header.start), big_endian(header.start.substr(kFieldSize))};
}

PictureSize check(const std::filesystem::path& file) {
  Reader reader(file);
  if (reader.take(kSignature.size()) != kSignature) throw AssetError(file, kNotPng);
  std::optional<PictureSize> size;
  for (Chunk chunk; chunk.type != kEndType;) {
    chunk = next_chunk(file, reader);
    if (!size) size = size_in(file, chunk);
  }
  if (reader.left() > 0) {
    throw AssetError(file, "goes on after its end at byte " + std::to_string(reader.position()));
  }
  return *size;
}

}  // namespace

PictureSize check_png(const std::filesystem::path& file) {
  return loading(file, [&] { return check(file); });
}

}  // namespace brinco

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace brinco {

// Far above any file that the game reads whole: a larger one is not what it claims to be.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{256} << 20U;  // bytes

// A regular file, open for reading. Opening it never waits, as opening a pipe or a device can, and
// it reads the file that it opened even if another takes that one's place at the path meanwhile.
class InputFile {
 public:
  // Nothing is open if `error` is set: to FileFault::not_regular for a folder, a device or a pipe,
  // and to file_too_large for a file of more than `limit` bytes.
  InputFile(const std::filesystem::path& file, std::uintmax_t limit, std::error_code& error);
  InputFile(InputFile&& other) noexcept
      : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_) {}
  InputFile& operator=(InputFile&&) = delete;
  ~InputFile();

  std::uintmax_t size() const { return size_; }  // bytes, when it was opened
  // Fills `into` from where the last read ended, and says how far: short only at the end of the
  // file, or if `error` is set.
  std::size_t read(std::span<char> into, std::error_code& error);

 private:
  int descriptor_ = -1;
  std::uintmax_t size_ = 0;
};

// A regular file of at most `limit` bytes that the game cannot run without. Throws AssetError,
// saying why not.
InputFile open_asset(const std::filesystem::path& file, std::uintmax_t limit);

// The whole of a regular file of at most `limit` bytes, or nothing. `error` then says why:
// no_such_file_or_directory if it is missing, file_too_large if it is over the limit.
std::optional<std::string> read_file(const std::filesystem::path& file, std::uintmax_t limit,
                                     std::error_code& error);
std::optional<std::string> read_file(const std::filesystem::path& file,
                                     std::uintmax_t limit = kLargestFile);

// The whole of a file that the game cannot run without, of at most `limit` bytes. Throws
// AssetError, saying why not.
std::string read_asset(const std::filesystem::path& file, std::uintmax_t limit);

enum class Durability {
  cached,  // quick; after a power cut the file may be damaged
  synced,  // on the disk before it takes the old one's place
};

// What the system's own codes cannot say about a file.
enum class FileFault {
  not_regular = 1,  // a folder, a device or a pipe, which no save may replace
};
std::error_code make_error_code(FileFault fault);

// The error that the last call to the system set.
std::error_code last_error();

// The size of the file open at `descriptor`, if it is a regular file. Else `error` says why not:
// FileFault::not_regular for a folder, a device or a pipe.
std::uintmax_t regular_size(int descriptor, std::error_code& error);

// The file that a write to `file` replaces: the last target of its links, or `file` itself.
std::filesystem::path final_target(const std::filesystem::path& file, std::error_code& error);

// Whether saves of the two files would replace one file: their final targets have one name in one
// folder, whatever names lead to that folder.
bool same_final_file(const std::filesystem::path& file, const std::filesystem::path& other);

// A save may put a file at a final target where there is nothing yet or a regular file; never over
// a folder, a device or a pipe, even where a link leads there.
bool may_replace(const std::filesystem::path& target);

struct Replacement {
  std::error_code error;         // the file is as it was
  std::error_code folder_error;  // it was replaced, but a power cut could still bring the old back
};

// Writes a draft of its own beside `file` and renames it, so that a reader finds all of the old
// bytes or all of the new, even while other processes replace the same file. The new file keeps
// the old one's mode. A link stays a link: the file that it leads to is replaced, beside itself.
[[nodiscard]] Replacement replace_file(const std::filesystem::path& file, std::string_view bytes,
                                       Durability durability);

// Removes the drafts of `file` in its own folder that writes cut short by a crash or a kill left
// behind. Only the one process that holds that folder may call it, before it writes there.
void remove_drafts(const std::filesystem::path& file);

}  // namespace brinco

template <>
struct std::is_error_code_enum<brinco::FileFault> : std::true_type {};

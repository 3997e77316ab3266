/*
 * Reads regular files up to a size limit, and replaces files by renaming a finished draft over
 * them. Reading goes through InputFile, which checks type and size on the open descriptor.
 * Replacing first follows links to the final target, then creates a draft beside it, gives it the
 * old mode, writes, syncs if asked, and renames. Failures travel as error codes and become
 * AssetError only in open_asset and read_asset. Since last_error() reads errno, it has to come
 * before another system call can change it.
 */
#include "runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>

#include "runtime/report.h"

namespace brinco {
namespace {

namespace fs = std::filesystem;

constexpr int kDraftNameTries = 8;  // names are random, so a second try all but never happens
constexpr std::string_view kDraftEnding = ".new";
constexpr std::size_t kDraftTagDigits = 16;  // hexadecimal, between the file's name and the ending
constexpr int kMostLinks = 40;               // as many as the system follows in a path

// "practica.0123456789abcdef.new" is a draft of "practica".
bool is_draft_of(std::string_view name, std::string_view file) {
  // The 1 is for the dot. For "practica", of 8 characters, the tag starts at 9 and a draft's name
  // has exactly 9 + 16 + 4 = 29.
  const std::size_t tag = file.size() + 1;
  if (name.size() != tag + kDraftTagDigits + kDraftEnding.size() || !name.starts_with(file) ||
      name[file.size()] != '.' || !name.ends_with(kDraftEnding)) {
    return false;
  }
  const std::string_view digits = name.substr(tag, kDraftTagDigits);
  return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A new file beside `file` that no other process or call has open: it never opens one that exists,
// nor follows a link. Its name goes to `draft`.
int create_draft(const fs::path& file, fs::path& draft) {
  std::random_device random;
  for (int tries = 0; tries < kDraftNameTries; ++tries) {
    // Room for the dot, 16 digits, the ending and the closing null, 22 characters in all.
    std::array<char, 24> tag{};
    std::snprintf(tag.data(), tag.size(), ".%08x%08x%s", random(), random(), kDraftEnding.data());
    draft = fs::path(file) += tag.data();
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Only a name already taken is worth another try. Other failures go back at once, with the
    // reason in errno for the caller.
    if (descriptor != -1 || errno != EEXIST) return descriptor;
  }
  return -1;
}

bool is_link(const fs::path& file) {
  struct stat status {};
  // lstat looks at the link itself, where stat would look at what it leads to. A path with nothing
  // there is no link.
  return lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

class FileFaults : public std::error_category {
 public:
  const char* name() const noexcept override { return "file"; }
  std::string message(int fault) const override {
    return static_cast<FileFault>(fault) == FileFault::not_regular ? "not a regular file"
                                                                   : "unknown fault";
  }
};

// The draft takes the place of a file with its mode, so that a private file stays private.
std::error_code keep_mode(int draft, const fs::path& target) {
  struct stat status {};
  // With no old file there is no mode to keep, and the draft stays as it was created.
  if (stat(target.c_str(), &status) != 0) return errno == ENOENT ? std::error_code() : last_error();
  // st_mode also holds the file's type, which the mask strips off.
  return fchmod(draft, status.st_mode & ALLPERMS) == 0 ? std::error_code() : last_error();
}

// Without this, a power cut could bring back the old file after the rename.
std::error_code sync_folder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor == -1) return last_error();
  std::error_code error;
  if (fsync(descriptor) != 0 && errno != EINVAL) error = last_error();  // EINVAL: it cannot be
  close(descriptor);
  return error;
}

std::error_code write_all(int descriptor, std::string_view bytes, Durability durability) {
  while (!bytes.empty()) {
    // One write may take only part of the bytes: if it takes 4 of 10, the loop goes round again
    // with the other 6.
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    // A write of nothing counts as a failure, or the loop might never end.
    if (written <= 0) return written < 0 ? last_error() : std::make_error_code(std::errc::io_error);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (durability == Durability::synced && fsync(descriptor) != 0) return last_error();
  return {};
}

AssetError unreadable(const fs::path& file, const std::error_code& error) {
  return AssetError(file, "cannot be read: " + error.message());
}

}  // namespace

std::error_code make_error_code(FileFault fault) {
  // Error codes compare their categories by address, so all of them must share this one object.
  static const FileFaults faults;
  return {static_cast<int>(fault), faults};
}

std::error_code last_error() { return {errno, std::generic_category()}; }

// `error` must come in clear: success does not reset it, and an error already set makes the result
// 0.
std::uintmax_t regular_size(int descriptor, std::error_code& error) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    error = last_error();
  } else if (!S_ISREG(status.st_mode)) {
    error = FileFault::not_regular;
  }
  return error ? 0 : static_cast<std::uintmax_t>(status.st_size);
}

fs::path final_target(const fs::path& file, std::error_code& error) {
  fs::path target = file;
  for (int links = 0; is_link(target); ++links) {
    const fs::path next = fs::read_symlink(target, error);
    // Forty links are followed and the next one fails, which also ends a ring of links that lead
    // to each other.
    if (links == kMostLinks) error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    if (error) return {};
    // A relative link starts from the folder that holds it: "save/a" linking to "b/c" leads to
    // "save/b/c".
    target = target.parent_path() / next;  // an absolute `next` stands for itself
  }
  return target;
}

// The files need not exist yet: their names are compared as text, and only their folders by device
// and inode. Two hard links with different names count as different files, as a rename replaces
// just one name.
bool same_final_file(const fs::path& file, const fs::path& other) {
  std::error_code error;
  const fs::path target = final_target(file, error);
  const fs::path other_target = final_target(other, error);
  if (error || target.filename() != other_target.filename()) return false;
  const auto folder_of = [](const fs::path& path) {
    // A bare name has an empty parent path, which stat would not find.
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
  };
  struct stat folder {};
  struct stat other_folder {};
  return stat(folder_of(target).c_str(), &folder) == 0 &&
         stat(folder_of(other_target).c_str(), &other_folder) == 0 &&
         folder.st_dev == other_folder.st_dev && folder.st_ino == other_folder.st_ino;
}

// A name that ends in "/" or "." stands for a folder, whether or not there is one.
bool may_replace(const fs::path& target) {
  const fs::path name = target.filename();
  if (name.empty() || name == "." || name == "..") return false;
  struct stat status {};
  return lstat(target.c_str(), &status) != 0 || S_ISREG(status.st_mode);  // nothing, or a file
}

// The size is that of the file opened, which another process may have replaced at the path since.
InputFile::InputFile(const fs::path& file, std::uintmax_t limit, std::error_code& error)
    : descriptor_(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
  if (descriptor_ == -1) {
    error = last_error();
    return;
  }
  const std::uintmax_t size = regular_size(descriptor_, error);
  if (!error && size > limit) error = std::make_error_code(std::errc::file_too_large);
  if (error) {
    // The constructor ends normally here, so the destructor still runs; -1 keeps it from closing
    // the descriptor twice.
    close(std::exchange(descriptor_, -1));
    return;
  }
  size_ = size;
}

InputFile::~InputFile() {
  if (descriptor_ != -1) close(descriptor_);
}

std::size_t InputFile::read(std::span<char> into, std::error_code& error) {
  std::size_t filled = 0;
  while (filled < into.size()) {
    // The system may give fewer bytes than asked for, so reading goes on until the span is full,
    // the file ends or an error comes. Bytes that arrived before an error still count in the
    // result.
    const ssize_t got = ::read(descriptor_, &into[filled], into.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = last_error();
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return filled;
}

InputFile open_asset(const fs::path& file, std::uintmax_t limit) {
  std::error_code error;
  InputFile input(file, limit, error);
  if (error) throw unreadable(file, error);
  return input;
}

std::optional<std::string> read_file(const fs::path& file, std::uintmax_t limit,
                                     std::error_code& error) {
  InputFile input(file, limit, error);
  if (error) return std::nullopt;
  // The buffer has the size found at opening, so bytes appended to the file since then are left
  // out.
  std::string bytes(input.size(), '\0');
  bytes.resize(input.read(bytes, error));  // shorter if cut short meanwhile, written in place
  if (error) return std::nullopt;
  return bytes;
}

std::optional<std::string> read_file(const fs::path& file, std::uintmax_t limit) {
  std::error_code ignored;
  return read_file(file, limit, ignored);
}

std::string read_asset(const fs::path& file, std::uintmax_t limit) {
  std::error_code error;
  std::optional<std::string> bytes = read_file(file, limit, error);
  if (!bytes) throw unreadable(file, error);
  return std::move(*bytes);
}

Replacement replace_file(const fs::path& file, std::string_view bytes, Durability durability) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return {.error = error};
  const fs::path target = final_target(file, error);
  if (error) return {.error = error};
  if (!may_replace(target)) return {.error = FileFault::not_regular};

  // The draft lies beside the target, not beside a link to it, because a rename cannot cross file
  // systems.
  fs::path draft;
  const int descriptor = create_draft(target, draft);
  if (descriptor == -1) return {.error = last_error()};
  // The mode is set before any bytes are written, so that the contents of a private file never lie
  // in a more open draft.
  error = keep_mode(descriptor, target);
  if (!error) error = write_all(descriptor, bytes, durability);
  // Closing can bring up a write error that came late, so it must succeed before the rename. An
  // earlier error is kept, as it tells the cause.
  if (close(descriptor) != 0 && !error) error = last_error();
  if (!error) fs::rename(draft, target, error);
  if (error) {
    // Removal has a code of its own, so that it cannot overwrite the error being returned.
    std::error_code nothing_to_remove;
    fs::remove(draft, nothing_to_remove);
    return {.error = error};
  }
  if (durability == Durability::cached) return {};
  // By now the new file is in place, so a failure here is told apart from one that left the old
  // file there.
  return {.folder_error = sync_folder(target.parent_path())};
}

void remove_drafts(const fs::path& file) {
  const std::string name = file.filename().string();
  std::error_code error;
  // A folder that is missing or cannot be listed ends the loop quietly.
  for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    // The status is that of the entry itself, so a link that merely bears a draft's name is left
    // alone.
    const bool plain = entry->symlink_status(ignored).type() == fs::file_type::regular;
    if (plain && is_draft_of(entry->path().filename().string(), name)) fs::remove(*entry, ignored);
  }
}

}  // namespace brinco

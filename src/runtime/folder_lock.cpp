#include "runtime/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "runtime/files.h"
#include "runtime/report.h"

namespace brinco {
namespace {

constexpr const char* kLockFile = ".lock";

// Opened for writing, which the record locks that stand in for flock on network file systems need.
// It is never a link, lest the lock be taken on some other file.
int open_lock_file(const std::filesystem::path& folder, std::error_code& error) {
  const int descriptor =
      open((folder / kLockFile).c_str(),
           O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0666);
  struct stat status {};
  if (descriptor == -1 || fstat(descriptor, &status) != 0) {
    error = {errno, std::generic_category()};
  } else if (!S_ISREG(status.st_mode)) {
    error = FileFault::not_regular;
  }
  if (error && descriptor != -1) close(descriptor);
  return error ? -1 : descriptor;
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error(folder.string() +
                         ": another copy of the game is using this folder, so this one stops") {}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  const int descriptor = open_lock_file(folder, error);
  if (descriptor != -1 && flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    descriptor_ = descriptor;
    return;
  }
  if (descriptor != -1) {
    error = {errno, std::generic_category()};
    close(descriptor);
  }
  if (error == std::errc::operation_would_block) throw FolderInUse(folder);
  report(folder.string() + ": cannot be locked: " + error.message() +
         "; another copy could use it meanwhile");
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock::~FolderLock() {
  if (held()) close(descriptor_);
}

}  // namespace brinco

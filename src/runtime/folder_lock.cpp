#include "runtime/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "runtime/files.h"
#include "runtime/report.h"

namespace brinco {
namespace {

// A name of the game's own, so that no other program's lock in a shared folder is mistaken for it.
constexpr const char* kLockFile = ".brinco.lock";
// It is never a link, lest the lock be taken on some other file.
constexpr int kLockFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
constexpr mode_t kLockMode = 0666;  // as the user's mask allows

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error(folder.string() +
                         ": another copy of the game is using this folder, so this one stops") {}

// Opened for writing where it can be, which the record locks that stand in for flock on network
// file systems need; else for reading, which is enough where locks are the system's own, as for
// a lock file that another user made or that was made read-only.
FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kLockFile;
  std::error_code error = take(file, O_RDWR | O_CREAT);
  if (error && error != std::errc::operation_would_block) {
    const std::error_code reading = take(file, O_RDONLY);
    if (!reading || reading == std::errc::operation_would_block) error = reading;
  }
  if (error == std::errc::operation_would_block) throw FolderInUse(folder);
  if (error) {
    report(folder.string() + ": cannot be locked: " + error.message() +
           "; another copy of the game may be using it too");
  }
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock::~FolderLock() {
  if (held()) close(descriptor_);
}

std::error_code FolderLock::take(const std::filesystem::path& file, int access) {
  const int descriptor = open(file.c_str(), access | kLockFlags, kLockMode);
  if (descriptor == -1) return last_error();
  std::error_code error;
  regular_size(descriptor, error);  // nothing but a regular file is a lock file
  if (!error && flock(descriptor, LOCK_EX | LOCK_NB) != 0) error = last_error();
  if (error) {
    close(descriptor);
    return error;
  }
  descriptor_ = descriptor;
  return {};
}

}  // namespace brinco

#include "runtime/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "runtime/report.h"

namespace brinco {

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error(folder.string() +
                         ": another copy of the game is using this folder, so this one stops") {}

// The lock is on the folder itself, which leaves nothing behind in it. A folder that cannot be
// opened is not held, and the saves in it say for themselves that they fail.
FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor == -1) return;
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
    descriptor_ = descriptor;
    return;
  }
  const int fault = errno;
  close(descriptor);
  if (fault == EWOULDBLOCK) throw FolderInUse(folder);
  report(folder.string() + ": cannot be locked: " + std::generic_category().message(fault) +
         "; another copy could use it meanwhile");
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock::~FolderLock() {
  if (held()) close(descriptor_);
}

}  // namespace brinco

#pragma once

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace brinco {

// Another running process holds the folder.
class FolderInUse : public std::runtime_error {
 public:
  explicit FolderInUse(const std::filesystem::path& folder);
};

// Holds a folder for this process alone for as long as it lives, so that no two copies of a
// program write the same files. The lock is on the file ".brinco.lock" in the folder, which stays
// there. The system lets go when the process ends, however it ends, and no child process inherits
// the hold. A process holds each folder through one lock alone: a second would be refused, and on
// a network file system the close of either would let go of both.
class FolderLock {
 public:
  // Throws FolderInUse. A folder that cannot be locked, as on a file system without locks, is
  // reported in one line and not held: whether another copy uses it cannot be told.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  bool held() const { return descriptor_ != -1; }

 private:
  // Opens the lock file with `access` and locks it, unless it is not a regular file.
  std::error_code take(const std::filesystem::path& file, int access);

  int descriptor_ = -1;
};

}  // namespace brinco

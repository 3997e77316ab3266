#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/folder_lock.h"

namespace brinco {

// Holds, for this process alone, every folder that saves of some files write into: the files' own
// folder, which it makes if need be, and the folder of each one's last link target. Only then does
// it remove what saves that a crash or a kill cut short left in those folders that it holds.
class SaveClaim {
 public:
  // Throws FolderInUse, having removed nothing, if another copy holds any of those folders.
  SaveClaim(const std::filesystem::path& folder, std::span<const std::string_view> files);

 private:
  struct FolderId {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId&) const = default;
  };
  struct Held {
    FolderId id;
    FolderLock lock;
  };

  static std::optional<FolderId> id_of(const std::filesystem::path& folder);
  // Locks a folder, unless this claim has tried it already, under whatever name.
  void hold(const std::filesystem::path& folder);
  bool holds(const std::filesystem::path& folder) const;

  std::vector<Held> folders_;
};

}  // namespace brinco

#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace brinco {

// For as long as it lives, each folder has the permissions given, and a process that is root, whom
// permissions do not bind, acts as nobody. However the test then ends, the process acts as itself
// again, and each folder goes back to its owner with all of the owner's permissions.
class FolderModes {
 public:
  using Mode = std::pair<std::filesystem::path, std::filesystem::perms>;
  explicit FolderModes(std::vector<Mode> folders);
  FolderModes(const std::filesystem::path& folder, std::filesystem::perms mode);
  FolderModes(const FolderModes&) = delete;
  FolderModes& operator=(const FolderModes&) = delete;
  ~FolderModes();

 private:
  void give_back() const;

  uid_t self_;
  std::vector<Mode> folders_;
};

// The names of what the folder holds, in no order.
std::vector<std::string> names_in(const std::filesystem::path& folder);

}  // namespace brinco

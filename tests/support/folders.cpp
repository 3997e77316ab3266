/*
 * Sets folder permissions and the effective user for a test, then undoes both. Permissions are
 * changed while the process is still itself and given back once it is again, since nobody may not
 * change folders that it does not own.
 */
#include "tests/support/folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <system_error>

namespace brinco {
namespace {

constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;

}  // namespace

FolderModes::FolderModes(std::vector<Mode> folders)
    : self_(geteuid()), folders_(std::move(folders)) {
  for (const auto& [folder, mode] : folders_) permissions(folder, mode);
  if (self_ == kRoot && seteuid(kNobody) != 0) {
    // No destructor follows a throw from here, so the folders are given back by hand. errno is
    // kept first, as that may change it.
    const std::error_code error(errno, std::generic_category());
    give_back();
    throw std::system_error(error, "cannot act as nobody");
  }
}

FolderModes::FolderModes(const std::filesystem::path& folder, std::filesystem::perms mode)
    : FolderModes(std::vector<Mode>{{folder, mode}}) {}

FolderModes::~FolderModes() {
  if (geteuid() != self_ && seteuid(self_) != 0) ADD_FAILURE() << "cannot act as root again";
  give_back();
}

void FolderModes::give_back() const {
  for (const Mode& folder : folders_) {
    std::error_code error;
    permissions(folder.first, std::filesystem::perms::owner_all, error);
    if (error) ADD_FAILURE() << folder.first << " cannot be given back: " << error.message();
  }
}

std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

}  // namespace brinco

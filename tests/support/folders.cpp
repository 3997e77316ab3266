#include "tests/support/folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace brinco {

void with_folder_mode(const std::filesystem::path& folder, std::filesystem::perms mode,
                      const std::function<void()>& action) {
  constexpr uid_t kNobody = 65534;
  const uid_t self = geteuid();
  permissions(folder, mode);
  ASSERT_EQ(seteuid(self == 0 ? kNobody : self), 0);
  action();
  ASSERT_EQ(seteuid(self), 0);
  permissions(folder, std::filesystem::perms::owner_all);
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

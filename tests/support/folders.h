#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brinco {

// Does `action` with the folder's permissions set to `mode`, then gives the folder back to its
// owner. Permissions do not bind root, who therefore acts as nobody meanwhile.
void with_folder_mode(const std::filesystem::path& folder, std::filesystem::perms mode,
                      const std::function<void()>& action);

// The names of what the folder holds, in no order.
std::vector<std::string> names_in(const std::filesystem::path& folder);

}  // namespace brinco

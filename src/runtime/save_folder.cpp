#include "runtime/save_folder.h"

#include <sys/stat.h>

#include <cstdlib>

#include "runtime/report.h"

namespace brinco {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivate = 0700;  // the user's saves are nobody else's business

std::optional<fs::path> absolute_in(const char* value) {
  if (value == nullptr) return std::nullopt;
  fs::path path = value;
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

// Each missing folder on the way is made private, not only the last. Whatever fails here, the
// saves say for themselves.
void make_private_folders(const fs::path& folder) {
  fs::path made;
  for (const fs::path& part : folder) {
    made /= part;
    mkdir(made.c_str(), kPrivate);
  }
}

}  // namespace

std::optional<fs::path> data_folder_for(std::string_view program, const char* data_home,
                                        const char* home) {
  if (const std::optional<fs::path> data = absolute_in(data_home)) return *data / program;
  if (const std::optional<fs::path> user = absolute_in(home)) {
    return *user / ".local" / "share" / program;
  }
  return std::nullopt;
}

std::filesystem::path find_save_folder(std::string_view program) {
  const auto folder = data_folder_for(program, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!folder) {
    report("no save folder, so progress will not be kept");
    return "/dev/null";
  }
  make_private_folders(*folder);
  return *folder;
}

}  // namespace brinco

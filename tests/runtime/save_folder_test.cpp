// Where the game keeps its saves.

#include "runtime/save_folder.h"

#include <gmock/gmock.h>

namespace brinco {
namespace {

// A data home counts only as an absolute path. Unset, empty or relative, it gives way to
// .local/share under the home, which must be absolute too: "data" with "/home/u" gives
// /home/u/.local/share/brinco, while "data" with no home gives no folder at all.
TEST(SaveFolder, ComesFromTheUsersDataHomeOrElseHome) {
  struct Case {
    const char* name;
    const char* data_home;
    const char* home;
    std::optional<std::filesystem::path> folder;
  };
  const Case cases[] = {
      {"data home", "/data", "/home/u", "/data/brinco"},
      {"data home with a slash", "/data/", "/home/u", "/data/brinco"},
      {"no data home", nullptr, "/home/u", "/home/u/.local/share/brinco"},
      {"an empty data home", "", "/home/u", "/home/u/.local/share/brinco"},
      {"a relative data home", "data", "/home/u", "/home/u/.local/share/brinco"},
      {"a relative data home and no home", "data", nullptr, std::nullopt},
      {"an empty home", nullptr, "", std::nullopt},
      {"a relative home", nullptr, "u", std::nullopt},
  };
  for (const Case& row : cases) {
    EXPECT_EQ(data_folder_for("brinco", row.data_home, row.home), row.folder) << row.name;
  }
}

}  // namespace
}  // namespace brinco

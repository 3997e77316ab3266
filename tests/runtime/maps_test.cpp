#include <gtest/gtest.h>

#include <fstream>

#include "game.h"

namespace brinco {
namespace {

// Neither the game nor Tiled's rasterizer minds a wrong path, but the editor would show no picture.
TEST(Maps, ReferOnlyToFilesThatExist) {
  constexpr std::string_view kAttribute = " source=\"";
  const std::filesystem::path folder = find_asset_folder() / "rooms";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".tmx" && file.extension() != ".tsx") continue;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t at = line.find(kAttribute);
      if (at == std::string::npos) continue;
      const std::string rest = line.substr(at + kAttribute.size());
      EXPECT_TRUE(exists(folder / rest.substr(0, rest.find('"')))) << file << line;
    }
  }
}

}  // namespace
}  // namespace brinco

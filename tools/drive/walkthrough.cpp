/*
 * Reads a room's script and plays it line by line through a Driver, except that the frames of a
 * run line are played one at a time by the caller's function.
 */
#include "tools/drive/walkthrough.h"

#include <fstream>

#include "runtime/report.h"
#include "tools/drive/driver.h"

namespace brinco {

void play_walkthrough(Headless& headless, Room room, const std::function<void()>& run_frame) {
  const std::string name(catalogue().rooms[index_of(room)]);
  const auto file = std::filesystem::path(BRINCO_WALKTHROUGHS) / (name + ".txt");
  std::ifstream script(file);
  if (!script) throw AssetError(file, "cannot be opened");

  Driver driver(headless);
  for (std::string line; std::getline(script, line);) {
    // A separate reading of the line, so the driver still gets it whole.
    Words words(line);
    if (words.more() && words.word("command") == "run") {
      for (int left = static_cast<int>(words.number("frames")); left > 0; --left) run_frame();
    } else {
      driver.execute(line);
    }
    if (driver.failed()) throw AssetError(file, "the driver refuses \"" + line + "\"");
  }
}

}  // namespace brinco

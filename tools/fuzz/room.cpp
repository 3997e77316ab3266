// Any bytes as a map: either they are refused in one line, or the room can be played.

#include <cstdlib>

#include "runtime/report.h"
#include "runtime/room_reader.h"
#include "tools/fuzz/small_game.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace brinco;
  static SmallGame small;
  static RoomReader reader(catalogue(), small.assets().sprites());
  static const std::filesystem::path file = find_asset_folder() / "rooms" / "fuzzed.tmx";
  try {
    small.assets().room(SmallGame::kLevel) = reader.parse(file, {data, size});
  } catch (const AssetError& error) {
    if (std::string_view(error.what()).find('\n') != std::string_view::npos) std::abort();
    return 0;
  }

  Game& game = small.start_afresh();
  game.state.ya = true;
  game.world.go_to(SmallGame::kLevel);
  run_frames(game, 4);
  return 0;
}

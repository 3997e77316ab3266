// Any bytes as a snapshot whose checksum holds: either it is refused and the game is untouched, or
// the game can be played on from it.

#include <cstdlib>

#include "core/practice.h"
#include "tools/fuzz/small_game.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace brinco;
  static SmallGame small;
  Game& game = small.start_afresh();
  game.world.go_to(SmallGame::kLevel);
  game.run_frame();

  const std::string before = take_snapshot(game);
  if (!restore_snapshot(game, {data, size})) {
    game.world.change_scene_now();
    if (take_snapshot(game) != before) std::abort();
    return 0;
  }
  for (const bool down : {true, false}) {
    game.input.pointers[0].primary.set(down);
    run_frames(game, 4);
  }
  return 0;
}

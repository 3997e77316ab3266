// Any bytes as a practice checkpoint whose checksum holds: either they are refused and the game is
// untouched, or the game can be played on from them.

#include <cstdlib>

#include "core/practice.h"
#include "tools/fuzz/small_game.h"

namespace brinco {
namespace {

// Enough for every handler to run on what was read, alarms due soon included.
constexpr int kFramesHeld = 12;
constexpr int kFramesReleased = 12;

Game& start_practice(SmallGame& small) {
  Game& game = small.start_afresh();
  game.state.practixd = true;
  game.world.go_to(SmallGame::kLevel);
  game.run_frame();
  return game;
}

bool untouched_by_refusal(Game& game, std::string_view snapshot) {
  const std::string before = take_snapshot(game);
  if (restore_snapshot(game, snapshot)) return true;
  game.world.change_scene_now();
  return take_snapshot(game) == before;
}

// As the game itself saves a checkpoint and comes back to it.
void die_at_checkpoint(Game& game, std::string_view snapshot) {
  game.practice_snapshot.save(snapshot, game.world.assets().fingerprint(game.world.room()));
  game.world.create(Kind::O_MUERTE_01);
  game.run_frame();
}

}  // namespace
}  // namespace brinco

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace brinco;
  static SmallGame small;
  const std::string_view snapshot(data, size);
  if (!untouched_by_refusal(start_practice(small), snapshot)) std::abort();

  Game& game = start_practice(small);
  die_at_checkpoint(game, snapshot);
  game.input.pointers[0].primary.set(true);
  run_frames(game, kFramesHeld);
  game.input.pointers[0].primary.set(false);
  run_frames(game, kFramesReleased);
  return 0;
}

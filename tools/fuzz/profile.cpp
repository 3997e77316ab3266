// Any bytes as the profile: the game starts, every room can be entered with what was read, and
// what it wrote back reads the same again.

#include "core/profile.h"

#include <cstdlib>
#include <fstream>

#include "tools/fuzz/small_game.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace brinco;
  static SmallGame small;
  std::ofstream(small.saves() / "data.ini", std::ios::binary) << std::string_view(data, size);

  Game& game = small.start_afresh();
  load_profile(game);
  const std::vector<Field> first = fields_of(game.state);
  load_profile(game);
  if (!std::ranges::equal(first, fields_of(game.state), {}, &Field::value, &Field::value)) {
    std::abort();
  }

  game.state.ya = true;
  for (std::size_t room = catalogue().rooms.size() - 1; room > 0; --room) {
    game.world.go_to(static_cast<Room>(room));
    run_frames(game, 3);
  }
  return 0;
}

#include "tools/drive/walkthrough.h"

#include "tests/support/rig.h"

namespace brinco {
namespace {

TEST(MiniGame, CanBeSurvivedWithTheKeysAlone) {
  Rig rig({.seed = 1});
  int frames_alive = 0;
  play_walkthrough(rig, Room::R_NIVEL_PRUEBA, [&] {
    rig.run();
    frames_alive += rig.world.count(Kind::O_PLAYER_01_new);
  });

  EXPECT_EQ(frames_alive, 1 + 1935);
  EXPECT_EQ(rig.world.room(), Room::MENU_PRINCIPAL);
  EXPECT_EQ(rig.frame(), 1 + 1935 + 1);  // the entry, the timetable, and the menu
}

}  // namespace
}  // namespace brinco

#include <fstream>

#include "tests/support/rig.h"
#include "tools/drive/driver.h"

namespace brinco {
namespace {

TEST(MiniGame, CanBeSurvivedWithTheKeysAlone) {
  Rig rig({.seed = 1});
  Driver driver(rig);
  std::ifstream script(BRINCO_TESTS_FOLDER "/walkthroughs/R_NIVEL_PRUEBA.txt");
  for (std::string line; std::getline(script, line);) {
    driver.execute(line);
    if (rig.world.room() == Room::R_NIVEL_PRUEBA) {
      ASSERT_TRUE(rig.world.exists(Kind::O_PLAYER_01_new)) << "dead by frame " << rig.frame();
    }
  }

  EXPECT_FALSE(driver.failed());
  EXPECT_EQ(rig.world.room(), Room::MENU_PRINCIPAL);
  EXPECT_EQ(rig.frame(), 1 + 1935 + 1);  // the entry, the timetable, and the menu
}

}  // namespace
}  // namespace brinco

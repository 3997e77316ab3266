/*
 * Runs the game from its splash to the main menu, once with no profile and once with a damaged
 * one, and compares the state in memory with what is saved in data.ini.
 */
#include <fstream>

#include "runtime/files.h"
#include "tests/support/rig.h"

namespace brinco {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

void reach_main_menu(Rig& rig) {
  rig.run_until([&] { return rig.world.room() == Room::MENU_PRINCIPAL; });
}

TEST(StartUp, TheSplashLeadsToTheMainMenuAndANewProfile) {
  Rig rig;
  reach_main_menu(rig);
  EXPECT_THAT(rig.take_calls(), ElementsAre("ads init", "ads load", "ads show", "play Menu_SC"));
  // Each entry has one equals sign, so this counts the entries written.
  EXPECT_EQ(std::ranges::count(*read_file(rig.saves / "data.ini"), '='), 30);
  EXPECT_EQ(rig.saved("global.cuadrado[00]"), 4);
  EXPECT_EQ(rig.saved("global.color[02]"), 22);

  EXPECT_EQ(rig.run_until([&] { return !rig.state.mensajes; }), 30);
}

TEST(StartUp, ADamagedProfileLosesNothingThatCanBeRead) {
  using namespace std::string_literals;
  Rig rig;
  // The s suffix matters: it makes a string that keeps its length past the zero bytes, where a
  // plain literal would end and drop the entries after them.
  std::ofstream(rig.saves / "data.ini")
      << "[other]\nkept=yes\n[perfil]\nglobal.winner[02]=\"1.000000\"\nglobal.rtx[00]=nan\n"
         "\xff\0\0\0garbage\nglobal.cubosnew[00]=77\nglobal.sonido[00]=5\nglobal.zar"s;
  reach_main_menu(rig);

  EXPECT_EQ(rig.state.winner[2], 1);
  EXPECT_EQ(rig.state.rtx, 1);
  EXPECT_EQ(rig.state.cubosnew, 77);
  EXPECT_EQ(rig.saved("global.cubosnew[00]"), 77);
  EXPECT_EQ(rig.saved("global.sonido[00]"), 5);
  EXPECT_THAT(*read_file(rig.saves / "data.ini"), HasSubstr("kept=yes"));
}

}  // namespace
}  // namespace brinco

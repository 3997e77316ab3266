/*
 * Taps through the menu rooms and compares the live state, the toggles' pictures and the saved
 * values. Each test has its own rig, but the steps within a test build on one another, so an
 * option keeps the value that the previous tap gave it. The checks cover the usual delayed save,
 * the saves forced by leaving the room or closing the world, and a saves folder that cannot be
 * made.
 */
#include <fstream>

#include "tests/menus/menu_rig.h"

namespace brinco {
namespace {

TEST(Options, EachToggleFlipsItsOptionWhichIsSavedFiveFramesLater) {
  const struct {
    Kind toggle;
    std::string key;
    double flipped;
    double frame_before;
    double frame_after;
  } cases[] = {
      {Kind::O_QUADRIX_DECO, "global.zarn[00]", 1, 0, 1},
      {Kind::O_FANTASY_DECO, "global.fantasy[00]", 0, 3, 2},
      {Kind::O_PARTICLES_DECO, "global.particulitas[00]", 0, 4, 5},
      {Kind::O_LOW_DETAIL_DECO, "global.pobre[00]", 1, 6, 7},
      {Kind::O_RTX_DECO, "global.rtx[00]", 0, 9, 8},
      {Kind::O_SOUNDS_DECO, "global.sonido[00]", 1, 10, 11},
  };
  MenuRig rig(Room::O_MENU_GRAPHICS);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.key);
    EXPECT_EQ(rig.the(each.toggle).frame(), each.frame_before);
    rig.tap_on(each.toggle);
    EXPECT_EQ(rig.the(each.toggle).frame(), each.frame_after);
    // The wait starts only after the tap, so the result is the number of frames from tap to save.
    EXPECT_EQ(rig.run_until([&] { return rig.saved(each.key) == each.flipped; }), 5);
  }
}

TEST(Options, AChangeJustBeforeTheRoomOrTheGameEndsIsSaved) {
  MenuRig rig(Room::O_MENU_GRAPHICS);
  rig.tap_on(Kind::O_BACK_MENU);
  rig.run(28);
  rig.tap_on(Kind::O_SOUNDS_DECO);
  // Zero further frames means that the room has already changed, well before the usual five frames
  // could pass.
  ASSERT_EQ(rig.frames_before(Room::MENU_PRINCIPAL), 0);
  EXPECT_EQ(rig.state.sonido, 1);
  EXPECT_EQ(rig.saved("global.sonido[00]"), 1);

  rig.visit(Room::O_MENU_GRAPHICS);
  // This tap flips the value back to 0, so the 1 saved earlier cannot satisfy the last check.
  rig.tap_on(Kind::O_SOUNDS_DECO);
  rig.world.close();
  EXPECT_EQ(rig.saved("global.sonido[00]"), 0);
}

TEST(Options, TheyAndTheIconsHoldWhenNothingCanBeSaved) {
  // Not even the superuser can make a folder inside a file.
  const TemporaryFolder folder;
  std::ofstream(folder.path() / "file") << "in the way";
  MenuRig rig(Room::MENU_PRINCIPAL, {.saves = folder.path() / "file" / "saves"});

  rig.use({Kind::O_GRAFICS_OPCIONES, Kind::O_RTX_DECO, Kind::O_BACK_MENU});
  rig.use({Kind::O_NIVEL_4, Kind::O_SELECT_ICONS_XD});
  rig.tap({750, 550});
  rig.use({Kind::O_BACK_MENU});

  ASSERT_EQ(rig.world.room(), Room::MENU_PRINCIPAL);
  EXPECT_EQ(rig.state.rtx, 0);
  EXPECT_EQ(rig.state.cubosnew, 3);
}

}  // namespace
}  // namespace brinco

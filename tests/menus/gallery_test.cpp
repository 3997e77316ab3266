/*
 * Steps through the gallery with its arrows, where nine pictures, 0 to 8, form a ring.
 */
#include "tests/menus/menu_rig.h"

namespace brinco {
namespace {

TEST(Gallery, WrapsBothWaysAndRemembersItsPicture) {
  MenuRig rig(Room::O_MENU_GANADORES);
  const auto shown = [&] { return rig.the(Kind::O_GANADOR_01).frame(); };
  EXPECT_EQ(shown(), 0);
  rig.use({Kind::O_LEFT_WINNERS});
  EXPECT_EQ(shown(), 8);
  rig.use({Kind::O_RIGTH_WINNERS, Kind::O_RIGTH_WINNERS});
  EXPECT_EQ(shown(), 1);

  rig.use({Kind::O_BACK_MENU});
  rig.visit(Room::O_MENU_GANADORES);
  EXPECT_EQ(shown(), 1);

  // A number outside the ring leaves the arrow without effect, and the picture stays.
  rig.state.ganadores = 12;
  rig.use({Kind::O_RIGTH_WINNERS});
  EXPECT_EQ(rig.state.ganadores, 12);
  EXPECT_EQ(shown(), 1);
}

}  // namespace
}  // namespace brinco

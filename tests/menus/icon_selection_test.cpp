/*
 * Works the icon menu by tapping its tabs, arrows and cells. A tab decides which sheet the grid
 * shows, the page shifts the cube icons, and a tap on a filled cell changes the state, the picture
 * on the tab and the saved value together. The tests follow one choice through all three.
 */
#include "tests/menus/menu_rig.h"

namespace brinco {
namespace {

class IconSelection : public testing::Test {
 protected:
  // Counted from 1; the grid's origin is the first of its kind.
  Instance& cell(int number) const { return *rig.list(Kind::CUBO_01).at(number); }

  MenuRig rig{Room::O_MENU_ICONOS_XD};
};

TEST_F(IconSelection, ACellChoosesAndSavesTheIconThatItShows) {
  const struct {
    Kind tab;
    std::string key;
    Sprite sheet;
    double scale;
    int page;
    int last_cell;
    int last_icon;
  } cases[] = {
      {Kind::O_CUBOS_SELECTOR, "global.cubosnew[00]", Sprite::S_PLAYER_01, 1, 5, 24, 120},
      {Kind::O_NAVES_SELECTOR, "global.navesnew[00]", Sprite::S_PLAYER_02, 0.75, 4, 23, 23},
      {Kind::O_UFO_SELECTOR, "global.ufosnew[00]", Sprite::S_PLAYER_03, 0.7, 1, 9, 9},
      {Kind::O_BALLS_SELECTOR, "global.ballsnew[00]", Sprite::S_PLAYER_04, 1, 6, 24, 24},
      {Kind::O_WAVES_SELECTOR, "global.wavesnew[00]", Sprite::S_PLAYER_05, 1, 1, 7, 7},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.key);
    rig.tap_on(each.tab);
    EXPECT_EQ(rig.the(Kind::O_DECO_ICONOS_01).position, rig.the(each.tab).position);
    // Set after the tap, because opening a tab can put the page back to 1. Cell 24 on page 5 of
    // the cubes is icon 4 * 24 + 24 = 120, while cell 23 of the ships stays icon 23 on page 4,
    // since that tab has no pages.
    rig.state.sprites = each.page;

    const Instance& last = cell(each.last_cell);
    rig.tap(last.position);
    EXPECT_EQ(last.sprite, each.sheet);
    EXPECT_EQ(last.frame(), each.last_icon);
    EXPECT_EQ(last.scale.x, each.scale);

    // Cells past the last icon are blank, and tapping them must leave the choice as it was, which
    // the tab's frame shows afterwards.
    for (int empty = each.last_cell + 1; empty <= 24; ++empty) {
      rig.tap(cell(empty).position);
      EXPECT_EQ(cell(empty).sprite, Sprite::S_VACIO);
    }
    EXPECT_EQ(rig.the(each.tab).frame(), each.last_icon);
  }
  // Read only after all the tabs have been used, so a choice that overwrote another tab's value
  // would show.
  for (const auto& each : cases) EXPECT_EQ(rig.saved(each.key), each.last_icon) << each.key;
}

TEST_F(IconSelection, TheSpecialCubesPlayOnTheLastPageAndInTheTab) {
  // Going left from page 1 wraps to page 6, where cell 5 is icon 5 * 24 + 5 = 125 and the special
  // cubes follow it.
  rig.use({Kind::O_LEFT_ICONS});
  EXPECT_EQ(cell(5).frame(), 125);
  EXPECT_EQ(cell(6).sprite, Sprite::S_CUBO_ESPECIAL_01);
  EXPECT_EQ(cell(10).sprite, Sprite::S_CUBO_ESPECIAL_05);
  EXPECT_EQ(cell(11).sprite, Sprite::S_VACIO);

  const double frame = cell(9).frame();
  rig.tap(cell(9).position);
  rig.run(3);
  // The cell goes on playing through the tap and the wait, while the picture on the tab has only
  // reached frame 3.
  EXPECT_EQ(cell(9).frame(), frame + 5);
  EXPECT_EQ(rig.state.cubosnew, 4000);
  EXPECT_EQ(rig.the(Kind::O_CUBOS_SELECTOR).sprite, Sprite::S_CUBO_ESPECIAL_04);
  EXPECT_EQ(rig.the(Kind::O_CUBOS_SELECTOR).frame(), 3);

  rig.use({Kind::O_RIGTH_ICONS});
  rig.tap(cell(3).position);
  rig.run(3);
  EXPECT_EQ(rig.the(Kind::O_CUBOS_SELECTOR).sprite, Sprite::S_PLAYER_01);
  // Three frames have passed here too, but an ordinary icon does not play: the 3 is its number.
  EXPECT_EQ(rig.the(Kind::O_CUBOS_SELECTOR).frame(), 3);
}

TEST_F(IconSelection, OnlyTheCubeTabHasPages) {
  rig.use({Kind::O_RIGTH_ICONS, Kind::O_RIGTH_ICONS});
  EXPECT_EQ(rig.state.sprites, 3);
  rig.use({Kind::O_NAVES_SELECTOR, Kind::O_RIGTH_ICONS});
  EXPECT_FALSE(rig.the(Kind::O_RIGTH_ICONS).visible);
  // The tap on the hidden arrow did nothing, and the page is back at 1 from 3.
  EXPECT_EQ(rig.state.sprites, 1);
}

TEST_F(IconSelection, TouchAreasNeitherPileUpNorOverlap) {
  for (int tap = 0; tap < 3; ++tap) rig.use({Kind::O_CUBOS_SELECTOR});
  EXPECT_EQ(rig.state.cubosnew, 1);
  EXPECT_EQ(rig.world.count(Kind::O_CUBOS_SELECTOR), 1);
  EXPECT_EQ(rig.world.count(Kind::O_ILUSION_ICONOS_05), 1);

  const Vec2 cube_tab = rig.the(Kind::O_CUBOS_SELECTOR).position;
  for (const Instance* area : rig.list(Kind::O_ILUSION_ICONOS_01)) {
    EXPECT_EQ(area->scale.x, area->position == cube_tab ? 2 : 1);
    // The area's own kind is in the list, so two areas lying over each other fail as well.
    for (const Kind other : {Kind::O_ILUSION_ICONOS_01, Kind::O_ILUSION_ICONOS_02,
                             Kind::O_NAVES_SELECTOR, Kind::O_LEFT_ICONS, Kind::O_RIGTH_ICONS}) {
      EXPECT_FALSE(rig.world.meets(*area, other, {})) << name_of(other);
    }
  }
}

}  // namespace
}  // namespace brinco

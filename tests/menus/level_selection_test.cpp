/*
 * Drives the strip of level cards with its arrows and taps. The arrows move the cards past the
 * centre of the screen, and a tap on the centred card enters its room. State such as the last card
 * and the completed levels decides what is shown.
 */
#include "core/levels.h"
#include "tests/menus/menu_rig.h"

namespace brinco {
namespace {

constexpr Vec2 kCentre{960, 540};

TEST(LevelSelection, TheCentredCardEntersItsLevelAtOnceWithPracticeOff) {
  for (const Level& level : kLevels) {
    SCOPED_TRACE(testing::Message() << "level " << level.number);
    MenuRig rig(Room::O_MENU_LEVELS);
    rig.state.pasado = level.number;
    rig.state.practixd = true;
    // Entered again so that the room starts from the card just set, and without a wait, since the
    // card must answer at once.
    rig.enter(Room::O_MENU_LEVELS);
    rig.tap(kCentre);
    EXPECT_EQ(rig.frames_before(level.room), 1);
    EXPECT_FALSE(rig.state.practixd);
  }
}

TEST(LevelSelection, TheStripEndsAtCardsOneAndSix) {
  MenuRig rig(Room::O_MENU_LEVELS);
  rig.use({Kind::O_NIVEL_7});
  EXPECT_EQ(rig.the(Kind::O_NIVELES_01).position, kCentre);
  EXPECT_EQ(rig.the(Kind::O_NIVEL_7).sprite, Sprite::S_VACIO);

  // Two fingers in turn release in every frame, before the arrow has had a step to hide in.
  for (int tap = 0; tap < 12; ++tap) {
    rig.press(rig.the(Kind::O_NIVEL_5).position, tap % 2);
    rig.release(tap % 2);
    rig.run();
  }
  rig.use({Kind::O_NIVELES_06});
  EXPECT_EQ(rig.the(Kind::O_NIVELES_06).position, kCentre);
  EXPECT_EQ(rig.the(Kind::O_NIVEL_5).sprite, Sprite::S_VACIO);

  // One step back must reach the fifth card, so the surplus taps have not been stored up.
  rig.use({Kind::O_NIVEL_7});
  EXPECT_EQ(rig.the(Kind::O_NIVELES_05).position, kCentre);
  EXPECT_EQ(rig.the(Kind::O_NIVEL_5).sprite, Sprite::S_FLECHA_LEVELS_ALREVES_ALV);
}

TEST(LevelSelection, OnlyACompletedLevelHasABadgeAndItNeverLags) {
  MenuRig rig(Room::O_MENU_LEVELS);
  rig.state.winner[2] = 1;
  rig.tap_on(Kind::O_NIVEL_5);
  rig.run();
  EXPECT_EQ(rig.the(Kind::O_GG_02).position, (Vec2{1824, 108}));
  EXPECT_EQ(rig.the(Kind::O_GG_02).scale.x, 1);
  EXPECT_EQ(rig.the(Kind::O_GG_01).scale.x, 0);
}

TEST(LevelSelection, TheFloorScrollsWithoutAGap) {
  MenuRig rig(Room::O_MENU_LEVELS);
  for (int frame = 0; frame < 500; ++frame) {
    rig.run();
    // The right end of the floor so far. Segments are expected in order from left to right, and
    // each must start no further right than this.
    double covered = 0;
    for (const Instance* segment : rig.list(Kind::O_PISOS)) {
      const Rect picture =
          rig.assets.sprites()[segment->sprite].bounds_at(segment->position, {1, 1}, 0);
      ASSERT_LE(picture.left, covered) << "frame " << frame;
      covered = picture.right;
    }
    ASSERT_GE(covered, kScreenSize.x);
  }
}

}  // namespace
}  // namespace brinco

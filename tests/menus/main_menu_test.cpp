/*
 * Works the main menu and its links as a finger or a key would. A tap on a button starts a
 * transition, slides a panel or calls out of the game, and the tests count the frames until that
 * happens. Calls to the browser and to advertisements are recorded by the rig, and taking them
 * empties the record, so each check sees only what came since the last one. Panels share the flags
 * in posiciones, which also lock them during a slide.
 */
#include <set>

#include "core/settings.h"
#include "tests/menus/menu_rig.h"

namespace brinco {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string opening(std::string_view address) { return "open " + std::string(address); }

TEST(MenuButton, SwellsAndTakesItsTintOnlyUnderTheFinger) {
  MenuRig rig(Room::MENU_PRINCIPAL);
  const Instance& exit = rig.the(Kind::O_EXIT);
  rig.press(exit.position);
  rig.run();
  EXPECT_EQ(exit.scale, (Vec2{1.1, 1.1}));
  EXPECT_EQ(exit.blend, kRed);

  // The finger slides off to an empty corner and lifts there, which must not count as a tap.
  rig.press({5, 1075});
  rig.run();
  EXPECT_EQ(exit.scale, (Vec2{1, 1}));
  EXPECT_EQ(exit.blend, kWhite);
  rig.release();
  // Longer than the 19 frames that a real tap on the exit takes below, so an exit set off by
  // mistake would have happened by now.
  rig.run(30);
  EXPECT_FALSE(rig.world.ended());

  rig.tap_on(Kind::O_EXIT);
  EXPECT_EQ(rig.run_until([&] { return rig.world.ended(); }), 19);
}

TEST(MenuButton, ASecondTapStartsTheDelayAgain) {
  MenuRig rig(Room::MENU_PRINCIPAL);
  rig.tap_on(Kind::O_PLAY_LEVELS);
  rig.run(8);
  rig.tap_on(Kind::O_PLAY_LEVELS);
  EXPECT_EQ(rig.world.count(Kind::CLOSE), 2);
  // Counted from the second tap. Had the first delay run on, the room would change at least 8
  // frames sooner.
  EXPECT_EQ(rig.frames_before(Room::O_MENU_LEVELS), 30);
}

TEST(MenuButton, BackWaitsForTheOpeningTransitionAndAnswersKeys) {
  MenuRig rig(Room::O_MENU_LEVELS);
  // Enters without waiting, so the opening transition is still running and both the key and the
  // button must be ignored.
  rig.enter(Room::O_MENU_LEVELS);
  rig.type(Key::escape);
  rig.use({Kind::O_BACK_MENU});
  ASSERT_EQ(rig.world.room(), Room::O_MENU_LEVELS);

  for (const Key key : {Key::escape, Key::backspace}) {
    SCOPED_TRACE(key == Key::escape ? "Escape" : "Backspace");
    rig.visit(Room::O_MENU_LEVELS);
    rig.type(key);
    // The way back is already under way, but its closing transition does not start with the key
    // press.
    EXPECT_FALSE(rig.world.exists(Kind::CLOSE));
    EXPECT_EQ(rig.frames_before(Room::MENU_PRINCIPAL), 19);
  }
}

TEST(MainMenu, PanelsSlideAFixedWayOutAndBack) {
  MenuRig rig(Room::MENU_PRINCIPAL);
  const Instance& play = rig.the(Kind::O_PLAY_LEVELS);
  const Instance& chat = rig.the(Kind::O_DISCORD_ICON);
  const Vec2 play_home = play.position;
  const Vec2 chat_home = chat.position;

  rig.tap_on(Kind::O_NIVEL_4);
  // The first flag is true for as long as the panels slide, so the two waits measure the delay
  // before the slide and then its length.
  EXPECT_EQ(rig.run_until([&] { return rig.state.posiciones[0]; }), 2);
  EXPECT_EQ(rig.run_until([&] { return !rig.state.posiciones[0]; }), 50);
  EXPECT_THAT(rig.take_calls(), ElementsAre("ads load"));
  // The slide is over, and the flag that stays set marks the panel now open.
  EXPECT_THAT(rig.state.posiciones, ElementsAre(false, false, true, false, false));
  EXPECT_NEAR(play.position.y - play_home.y, 999.9, kTolerance);
  EXPECT_NEAR(chat.position.x - chat_home.x, 1999.8, kTolerance);

  rig.use({Kind::O_BACK_MENU_NORMAL});
  EXPECT_THAT(rig.state.posiciones, testing::Each(false));
  // Way out and way back must cancel out, or the panels would drift a little with each visit.
  EXPECT_NEAR(length(play.position - play_home), 0, kTolerance);
  EXPECT_NEAR(length(chat.position - chat_home), 0, kTolerance);
}

TEST(MainMenu, UnderTheLockOnlyASubPanelCanLeave) {
  MenuRig rig(Room::MENU_PRINCIPAL);
  rig.tap_on(Kind::O_NIVEL_3);
  // Tapped while the first slide is still to come or running, so the info panel must not open.
  rig.tap_on(Kind::O_INFO_NEW);
  rig.run(44);
  EXPECT_FALSE(rig.on_screen(Kind::O_DEVELOPERS));

  // The first tap takes the news panel out but does not bring the main one in, so nothing is shown
  // until the second tap.
  rig.use({Kind::O_BACK_MENU_NORMAL});
  EXPECT_FALSE(rig.on_screen(Kind::O_MORE_GAMES_NEWS));
  EXPECT_FALSE(rig.on_screen(Kind::O_PLAY_LEVELS));
  rig.use({Kind::O_BACK_MENU_NORMAL});
  EXPECT_TRUE(rig.on_screen(Kind::O_PLAY_LEVELS));
}

TEST(MainMenu, APanelLeftThroughItsButtonCanBeOpenedAgain) {
  MenuRig rig(Room::MENU_PRINCIPAL);
  // This leaves the panel for another room and not through its back button, so its open mark must
  // not outlive the visit.
  rig.use({Kind::O_NIVEL_4, Kind::O_SELECT_ICONS_XD, Kind::O_BACK_MENU});
  rig.use({Kind::O_INFO_NEW, Kind::O_BACK_MENU_NORMAL, Kind::O_NIVEL_4});
  EXPECT_TRUE(rig.on_screen(Kind::O_SELECT_ICONS_XD));
}

TEST(MainMenu, TheNewsPanelLeadsToTheMiniGame) {
  MenuRig rig(Room::MENU_PRINCIPAL);
  rig.use({Kind::O_NIVEL_3});
  rig.tap_on(Kind::O_MORE_GAMES_NEWS);
  EXPECT_EQ(rig.frames_before(Room::R_NIVEL_PRUEBA), 30);
}

TEST(MainMenu, TheTitlePulsesAndShowsAnAdvertisement) {
  MenuRig rig(Room::MENU_PRINCIPAL);
  std::set<double> scales;
  for (int frame = 0; frame < 300; ++frame) {
    rig.run();
    scales.insert(rig.the(Kind::O_TITULO).scale.x);
  }
  // A set keeps each scale once, so 300 frames come down to the five steps of the pulse, and any
  // value between them would add a sixth.
  EXPECT_THAT(scales, ElementsAre(0.825, 0.85, 0.875, 0.9, 0.925));
  rig.tap_on(Kind::O_TITULO);
  EXPECT_THAT(rig.take_calls(), ElementsAre("ads load", "ads show"));
}

TEST(MainMenu, APressedShapeRisesAndIsReplaced) {
  MenuRig rig(Room::MENU_PRINCIPAL);
  // Includes the shape made on the next line, so the later count shows that exactly one has taken
  // its place.
  const int shapes = rig.world.count(Kind::M_DECO_03) + 1;
  const Instance& shape = rig.world.create(Kind::M_DECO_03, {200, 600});
  rig.run(10);
  // The shape has been moving for ten frames, so its centre is read now and not taken from where
  // it was made.
  rig.press(rig.world.shape_of(shape).centre);
  rig.run();
  EXPECT_DOUBLE_EQ(shape.velocity.y, -0.3);
  EXPECT_NE(shape.blend, kWhite);

  // Long enough for the pressed shape to leave and a fresh one, untinted and falling, to replace
  // it.
  rig.run(200);
  EXPECT_EQ(rig.world.count(Kind::M_DECO_03), shapes);
  for (const Instance* each : rig.list(Kind::M_DECO_03)) {
    EXPECT_EQ(each->blend, kWhite);
    EXPECT_GT(each->gravity.y, 0);
  }
}

TEST(Links, EachOpensItsPage) {
  // The page opens first, and the advertisement is loaded and shown after it.
  const auto with_ad = [](std::string_view address) {
    return CallLog{opening(address), "ads load", "ads show"};
  };
  const std::pair<Kind, CallLog> cases[] = {
      {Kind::O_TALVIR, with_ad(settings::kVideoChannelA)},
      {Kind::O_LVLS_BASICS, with_ad(settings::kVideoChannelA)},
      {Kind::O_YOUTUBE, with_ad(settings::kVideoChannelB)},
      {Kind::O_LVLS_EXPERTS, with_ad(settings::kSocialProfileA)},
      {Kind::O_INFO, with_ad(settings::kSocialProfileB)},
      {Kind::O_KAPU, with_ad(settings::kMakerStorePage)},
      {Kind::O_RATE_APP, {opening(settings::kAppStorePage)}},
      {Kind::O_DISCORD_ICON, {opening(settings::kChatInvitation)}},
      {Kind::O_LVLS_CLASSICS, {}},
  };
  MenuRig rig(Room::O_MENU_GANADORES);
  for (const auto& [kind, calls] : cases) {
    rig.world.create(kind, kScreenSize / 2);
    rig.use({kind});
    EXPECT_EQ(rig.take_calls(), calls) << name_of(kind);
    // All links are made at the same spot, so each must be gone before the next is tapped.
    rig.world.destroy_all(kind);
  }
}

TEST(Links, OnlyTheChatInvitationActsDuringTheOpeningTransition) {
  MenuRig rig(Room::O_MENU_GANADORES);
  for (const Kind kind : {Kind::O_KAPU, Kind::O_DISCORD_ICON})
    rig.world.create(kind, kScreenSize / 2);
  // Both links lie under the finger and a transition has just begun, so one tap shows which of
  // them heeds it.
  rig.world.create(Kind::OPEN);
  rig.tap();
  EXPECT_THAT(rig.take_calls(), ElementsAre(opening(settings::kChatInvitation)));
  // Gives a call that was merely put off the time to appear.
  rig.run(5);
  EXPECT_THAT(rig.take_calls(), IsEmpty());
}

}  // namespace
}  // namespace brinco

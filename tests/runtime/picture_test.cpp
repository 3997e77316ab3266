// Animation, the view and the draw list. The hall's view is magnified twice, its GUI four times.

#include "tests/runtime/sandbox.h"

namespace brinco::tiny {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Animation, DrawsTheFrameThatAHandlerSetsAndGoesOnFromIt) {
  Sandbox box;
  box.world.create(kLate, {100, 100});
  std::vector<int> drawn;
  for (int frame = 0; frame < 6; ++frame) {
    // The third frame shows 3 itself instead of the 2 that was due, and the next goes on from
    // there, wrapping to 0.
    if (frame == 2) box.once("step", kLate, [](Instance& self) { self.set_frame(3); });
    box.run();
    drawn.push_back(box.quads().at(0).frame);
  }
  EXPECT_THAT(drawn, ElementsAre(0, 1, 3, 0, 1, 2));
}

TEST(Animation, EndsOnTimeThoughItsStepsDoNotAddUpAndThoughItIsUnseen) {
  Sandbox box;
  Instance& film = box.world.create(kLate);
  film.visible = false;
  box.run();
  for (const double speed : {0.1, 0.8, 1.0 / 3}) {
    film.animation_speed = speed;
    // Four film frames take 40, 5 and 12 game frames. Fractions such as 0.1 have no exact binary
    // form, so a plain sum may miss the end by a frame. Each round starts where the last one
    // ended.
    EXPECT_EQ(box.frames_until("animation_end"), std::lround(4 / speed));
  }
}

TEST(View, StartsCentredThenFollowsWithADeadZoneInsideTheRoom) {
  Sandbox box;
  box.assets.room(kYard).placements = {{kEarly}, {kPoint, {2000, 500}}};
  box.on("create", kEarly, [&](Instance&) {
    // The view is already centred on the point when the first create handler runs.
    EXPECT_EQ(box.world.view().rect().centre(), (Vec2{2000, 500}));
  });
  box.world.go_to(kYard);
  box.run();

  // Sideways the view follows at once, but up and down only beyond 100 px: 400 is still within
  // reach of 500, while 390 pulls the centre to 490. The last two cases stop at half a view, 480
  // by 270, from the edges of the 4000 by 1000 room.
  const std::pair<Vec2, Vec2> targets_and_centres[] = {
      {{2001, 400}, {2001, 500}}, {{2001, 390}, {2001, 490}}, {{1500, 590}, {1500, 490}},
      {{1500, 600}, {1500, 500}}, {{-50, -50}, {480, 270}},   {{4100, 1100}, {3520, 730}},
  };
  for (const auto& [target, centre] : targets_and_centres) {
    box.world.first(kPoint)->position = target;
    box.run();
    EXPECT_EQ(box.world.view().rect().centre(), centre) << testing::PrintToString(target);
  }
}

TEST(Drawing, GoesFromBackToFrontAndSkipsWhatTheViewDoesNotShow) {
  Sandbox box(R"(<objectgroup tintcolor="#00ff00">
      <properties><property name="depth" value="10"/></properties>
      <object gid="1" x="100" y="100" width="50" height="50"/>
      <object gid="1" x="2000" y="100" width="50" height="50"/></objectgroup>)");
  box.world.create(kButton, {10, 10}).blend = kCyan;
  box.world.create(kWall, {950, 100}).blend = kBlue;
  box.world.create(kLate, {100, 100}).blend = kRed;
  // Starts exactly at the right edge of the view, which is 960 wide, so nothing of it shows.
  box.world.create(kWall, {960, 100});
  box.world.create(kEarly, {100, 600});
  const auto colours = [&] {
    std::vector<Colour> drawn;
    for (const Quad& quad : box.quads()) drawn.push_back(quad.colour);
    return drawn;
  };
  box.run();
  EXPECT_THAT(colours(), ElementsAre(kRed, kLime, kBlue, kCyan));

  // Moves the second tile from 2000 to 500, which is 1000 on the screen, and the first one out of
  // view.
  box.world.shift_tiles(10, {-1500, 0});
  box.run();
  EXPECT_EQ(box.quads().at(1).corners[0], (Vec2{1000, 200}));
}

TEST(Drawing, RunsHandlersOutOfViewAndDrawBeginEvenWhileInvisible) {
  Sandbox box;
  box.world.create(kLate, {3000, 100});
  box.world.create(kLate, {100, 100}).visible = false;
  box.run();
  EXPECT_THAT(box.ids("draw_begin"), ElementsAre(1, 2));
  EXPECT_THAT(box.ids("draw"), ElementsAre(1));
  // The first instance's handler did draw its sprite, yet out of view that adds nothing to the
  // list.
  EXPECT_THAT(box.quads(), IsEmpty());
}

TEST(Drawing, LeavesOutWhatAnEarlierHandlerHasDestroyed) {
  Sandbox box;
  for (const Kind kind : {kLate, kEarly, kButton}) box.world.create(kind, {100, 100});
  box.on("draw", kLate, [&](Instance&) { box.world.destroy_all(kEarly); });
  // The button is drawn after the draw_gui handlers of the room's instances, so it can still be
  // prevented here.
  box.on("draw_gui", kLate, [&](Instance&) { box.world.destroy_all(kButton); });
  box.run();
  EXPECT_THAT(box.ids("draw"), ElementsAre(1));
}

TEST(Drawing, MirrorsAndTurnsTheRoomButNeverTheGui) {
  Sandbox box;
  box.world.create(kWall, {400, 200});
  box.world.create(kButton, {20, 20});
  const struct {
    double mirror, angle;
    Vec2 wall;
  } cases[] = {{1, 0, {800, 400}}, {-1, 0, {1120, 400}}, {1, 180, {1120, 680}}};
  // The screen is 1920 by 1080. Mirroring takes x from 800 to 1920 - 800 = 1120, and half a turn
  // also takes y from 400 to 680. The button's corner is 10 px from its position, so it stays at
  // (20 - 10) * 4 = 40.
  for (const auto& [mirror, angle, wall] : cases) {
    SCOPED_TRACE(testing::Message() << "mirror " << mirror << ", angle " << angle);
    box.world.view().mirror = mirror;
    box.world.view().angle = angle;
    box.run();
    EXPECT_EQ(box.quads().at(0).corners[0], wall);
    EXPECT_EQ(box.world.view().from_screen(wall), (Vec2{400, 200}));
    EXPECT_EQ(box.quads().at(1).corners[0], (Vec2{40, 40}));
  }
}

}  // namespace
}  // namespace brinco::tiny

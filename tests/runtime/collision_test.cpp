/*
 * Checks motion and contact: which instances meet in a frame and in what order, when two shapes
 * count as overlapping, how a mover stops against a solid, and when the edges of room and view are
 * reported. Tests with instances fill a Sandbox, run frames and compare positions or ids; touched
 * holds the ids met during the last run. Ids follow the order of creation, so the expected lists
 * depend on the order of the create calls.
 */
#include "tests/runtime/sandbox.h"

namespace brinco::tiny {
namespace {

using testing::ElementsAre;

TEST(Collision, PutsTheMoverBackBeforeAnyReactionAndReactsOnceToASolidKind) {
  Sandbox box;
  Instance& mover = box.world.create(kEarly, {150, 90});
  // The walls get ids 2 and 3, the gates 4 and 5, the child 6. The mover's step would take it into
  // all five, but of the solid walls it answers only 2, while both gates count.
  for (const Kind kind : {kWall, kGate}) {
    for (const double x : {150, 100}) box.world.create(kind, {x, 100});
  }
  box.world.create(kChild, {150, 112});
  mover.velocity = {0, 5};
  box.on("collision", kEarly, [](Instance& self) { EXPECT_EQ(self.position, (Vec2{150, 90})); });
  box.run();
  EXPECT_THAT(box.touched, ElementsAre(6, 4, 5, 2));
}

TEST(Collision, ASolidStopsOnlyWhatReactsToIt) {
  Sandbox box;
  box.world.create(kWall, {100, 100});
  Instance& ghost = box.world.create(kLate, {120, 90});
  ghost.velocity = {0, 2};
  ghost.gravity = {0, 1};
  // Gravity joins the speed before the move: 90 + 3 + 4 = 97. Moving first would give 90 + 2 + 3 =
  // 95.
  box.run(2);
  EXPECT_EQ(ghost.position, (Vec2{120, 97}));
}

TEST(Collision, NeedsBothPartiesToStillExist) {
  const std::pair<Kind, std::vector<std::uint32_t>> cases[] = {{kGate, {2, 4}}, {kEarly, {2}}};
  for (const auto& [victim, touched] : cases) {
    Sandbox box;
    for (const Kind kind : {kEarly, kLate, kGate, kWall}) box.world.create(kind, {100, 100});
    // Instance 2 is already in touched when this runs. Without gate 3 the mover goes on to wall 4;
    // without the mover nothing more is met.
    box.once("collision", kEarly, [&, kind = victim](Instance&) { box.world.destroy_all(kind); });
    box.run();
    EXPECT_EQ(box.touched, touched);
  }
}

TEST(Collision, TakesInTheInvisibleButNotPointsOrNewcomers) {
  Sandbox box;
  box.world.create(kEarly, {100, 100}).visible = false;
  box.world.create(kEarly, {300, 100});
  box.world.create(kLate, {100, 100}).visible = false;
  box.world.create(kLate, {100, 100}).sprite = kNoSprite;
  box.once("collision", kEarly, [&](Instance&) { box.world.create(kGate, {300, 100}); });
  box.run();
  EXPECT_THAT(box.touched, ElementsAre(3));
}

TEST(Shape, OverlapsOnlyBeyondTheTolerance) {
  const Shape square{.centre = {}, .half = {10, 10}};
  const Shape diamond{.centre = {}, .half = {10, 10}, .axis = heading(45)};
  const Shape circle{.centre = {}, .half = {5, 5}, .round = true};
  const double diagonal = std::sqrt(2.0);
  const struct {
    Shape a, b;
    Vec2 direction;
    double touching;  // the distance between the centres
  } cases[] = {
      {square, square, {1, 0}, 20},
      {square, diamond, {0, -1}, 10 + 10 * diagonal},
      {square, diamond, heading(45), 10 + 10 * diagonal},
      {square, circle, {0, 1}, 15},
      {circle, square, heading(135), 5 + 10 * diagonal},
      {diamond, circle, heading(45), 15},
      {circle, circle, heading(20), 10},
  };
  // A square reaches 10 px towards its sides but 10 * diagonal towards its corners, so the
  // touching distance depends on the direction as well as on the shapes.
  for (const auto& [a, b, direction, touching] : cases) {
    SCOPED_TRACE(touching);
    EXPECT_FALSE(overlap(a, b.moved(direction * touching)));
    EXPECT_FALSE(overlap(a, b.moved(direction * (touching - kTolerance / 2))));
    EXPECT_TRUE(overlap(a, b.moved(direction * (touching - kTolerance * 2))));
  }
}

TEST(Shape, ScalesAndTurnsAboutTheInstancesPosition) {
  Sandbox box;
  Instance& bar = box.world.create(kLate, {100, 100});
  bar.sprite = box.assets.sprite_of(kWall);
  bar.scale = {2, -1};
  bar.angle = 90;
  // Scaled, the 50 px wall sprite covers x 0 to 100 and y -50 to 0 about its origin. The quarter
  // turn sends right to up, which gives x -50 to 0 and y -100 to 0 around (100, 100).
  const Rect bounds = box.world.shape_of(bar).bounds();
  EXPECT_EQ(bounds.corner(), (Vec2{50, 0}));
  EXPECT_EQ(bounds.size(), (Vec2{50, 100}));
}

TEST(MoveToContact, EndsFlushWithTheFirstSolidInTheWay) {
  const struct {
    const char* name;
    Vec2 from, direction;
    double limit;
    Vec2 to;
  } cases[] = {
      {"down", {120, 83.3}, {0, 7}, 20, {120, 90}},
      {"slanting", {110, 86}, {3, 4}, 20, {113, 90}},
      {"out of reach", {120, 50}, {0, 1}, 20, {120, 70}},
      {"just in reach", {120, 70 + kTolerance / 2}, {0, 1}, 20, {120, 90}},
      {"along", {120, 90}, {1, 0}, 20, {140, 90}},
      {"away", {120, 90}, {0, -1}, 20, {120, 70}},
      {"from inside", {120, 95}, {0, -1}, 20, {120, 95}},
      {"without speed", {120, 85}, {}, 20, {120, 85}},
  };
  for (const auto& [name, from, direction, limit, to] : cases) {
    Sandbox box;
    // The farther wall is created first, so stopping at the first one found would end 3 px too
    // deep.
    for (const double y : {103, 100}) box.world.create(kWall, {100, y});
    Instance& mover = box.world.create(kEarly, from);
    box.world.move_to_contact(mover, direction, limit);
    EXPECT_LT(length(mover.position - to), 1e-9) << name;
  }
}

TEST(Boundary, FiresOnEveryFrameThatTheShapeIsNotWhollyInside) {
  Sandbox box;
  // Each shape reaches 10 px to either side; the view ends at 960 and the room at 4000. So 950
  // just fits the view, 3991 crosses the room's edge and 4010 lies wholly beyond it.
  for (const double x : {10, 950, 951, 3990, 3991, 4010}) box.world.create(kLate, {x, 100});
  for (int frame = 0; frame < 2; ++frame) {
    box.run();
    EXPECT_THAT(box.ids("view_boundary"), ElementsAre(3, 4, 5, 6));
    EXPECT_THAT(box.ids("room_boundary"), ElementsAre(5, 6));
    EXPECT_THAT(box.ids("outside_room"), ElementsAre(6));
  }
  box.on("outside_room", kLate, [&](Instance& self) { box.world.destroy(self); });
  box.run();
  EXPECT_THAT(box.ids("room_boundary"), ElementsAre(5));
}

TEST(Path, IsFollowedAtItsSpeedOverAndOver) {
  Sandbox box(R"(<objectgroup><object name="lane" x="100" y="200">
      <polygon points="0,0 30,0 30,40"/></object></objectgroup>)");
  Instance& walker = box.world.create(kLate);
  // The lane closes into a triangle with sides of 30, 40 and 50 px. Three frames make 75 px, which
  // is 5 px into the last side; the fifth frame is 5 px into a second lap.
  box.world.follow_path(walker, "lane", 25);
  for (const Vec2 stop : {Vec2{125, 200}, {130, 220}, {127, 236}, {112, 216}, {105, 200}}) {
    box.run();
    EXPECT_LT(length(walker.position - stop), 1e-9) << testing::PrintToString(stop);
  }
}

}  // namespace
}  // namespace brinco::tiny

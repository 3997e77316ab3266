// The order of a frame, and the lives of instances within it. Ids count from 1 in each room.

#include "tests/runtime/sandbox.h"

namespace brinco::tiny {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Far enough from the edges of the hall's view that no boundary event gets mixed in.
constexpr Vec2 kInView{100, 100};

TEST(Frame, RunsItsStagesInOrder) {
  Sandbox box;
  Instance& probe = box.world.create(kEarly, {5, 100});
  box.world.create(kGate, {0, 100});
  box.run();
  probe.alarms.set(0, 1);
  // The sprite has four frames, so at this speed its end comes within a single frame.
  probe.animation_speed = 4;
  // The view magnifies twice, so the probe at (5, 100) in the room is under the screen's (10,
  // 200).
  box.game.input.pointers[0].position = probe.position * 2;
  box.game.input.pointers[0].primary.set(true);
  box.run();
  EXPECT_THAT(box.events_of(probe),
              ElementsAre("begin_step", "alarm", "pointer_held", "pointer_pressed", "step",
                          "room_boundary", "view_boundary", "collision", "end_step",
                          "animation_end", "draw_begin", "draw", "draw_gui"));
}

TEST(Frame, RunsByKindThenAgeAndANewcomerSitsItsStageOut) {
  Sandbox box;
  for (const Kind kind : {kChild, kLate, kEarly, kLate, kEarly}) box.world.create(kind);
  // Instance 3 creates 6, 7 and 8 in the middle of the step stage. None of them steps in this
  // frame, not even 7 and 8, whose kinds are still to come, but by end_step they have joined the
  // order of their kinds.
  box.once("step", kEarly, [&](Instance&) {
    for (const Kind kind : {kEarly, kLate, kPoint}) box.world.create(kind);
  });
  box.run();
  EXPECT_THAT(box.ids("step"), ElementsAre(3, 5, 2, 4, 1));
  EXPECT_THAT(box.ids("end_step"), ElementsAre(3, 5, 6, 2, 4, 7, 1, 8));
}

TEST(Alarm, RingsKFramesLaterWhicheverStageOrInstanceSetIt) {
  for (const char* stage : {"begin_step", "alarm", "step", "end_step", "draw"}) {
    for (const Kind owner : {kEarly, kLate, kChild}) {
      for (const int frames : {1, 3}) {
        Sandbox box;
        for (const Kind kind : {kEarly, kLate, kChild}) box.world.create(kind, kInView);
        // Alarm 5 makes sure that there is an alarm event for the "alarm" stage to hook into. The
        // owners stand before, at and after the setter in the order of kinds, so a countdown that
        // depends on who has had its turn would be off by one for some of them.
        box.world.first(kLate)->alarms.set(5, 1);
        box.once(stage, kLate, [&](Instance&) { box.world.first(owner)->alarms.set(7, frames); });
        box.run();
        // Only alarm 5 rings here. An alarm of 1 set in begin_step must not ring in the alarm
        // stage of the same frame.
        EXPECT_THAT(box.ids("alarm"), ElementsAre(2)) << stage;
        EXPECT_EQ(box.frames_until("alarm"), frames) << stage;
        EXPECT_EQ(box.frames_until("alarm"), 0) << stage;
      }
    }
  }
}

TEST(Alarm, CountsFromTheRoomsFirstFrameAndNotWhileDeactivated) {
  Sandbox box;
  box.assets.room(kYard).placements = {{kEarly}};
  box.on("create", kEarly, [](Instance& self) { self.alarms.set(0, 10); });
  box.world.go_to(kYard);
  // This frame enters the yard and is the room's first. The alarm set during creation counts from
  // it, so it rings ten frames later and not nine.
  box.run();
  EXPECT_EQ(box.frames_until("alarm"), 10);

  box.world.create(kEarly);
  // Four of the ten frames pass here. The hundred that frames_until then tries while the instance
  // is deactivated take nothing off, which leaves six.
  box.run(4);
  box.world.deactivate(kEarly);
  EXPECT_EQ(box.frames_until("alarm"), 0);
  box.world.activate_all();
  EXPECT_EQ(box.frames_until("alarm"), 6);
}

TEST(Destruction, IsImmediateRunsOnceAndLetsTheHandlerFinish) {
  Sandbox box;
  for (const Kind kind : {kEarly, kLate, kChild}) box.world.create(kind);
  box.on("destroy", kEarly, [&](Instance& self) { box.world.destroy(self); });
  box.on("step", kEarly, [&](Instance& self) {
    // From here on self is destroyed, but it must stay readable until the handler returns, as the
    // call of self.kind() below relies on. Its own destroy handler destroys it again, which must
    // not raise the event a second time.
    box.world.destroy(self);
    // This takes the child as well, so nothing is left to count, and neither 2 nor 3 gets its
    // step.
    box.world.destroy_all(kLate);
    EXPECT_EQ(box.world.count_all(), 0);
    box.world.activate_all();
    EXPECT_FALSE(box.world.exists(self.kind()));
  });
  box.run();
  EXPECT_THAT(box.ids("step"), ElementsAre(1));
  EXPECT_THAT(box.ids("destroy"), ElementsAre(1, 2, 3));
  EXPECT_THAT(box.ids("end_step"), IsEmpty());
}

TEST(Destruction, LeavesNoTraceOfAFixedInstanceEvenIfItHasShrunk) {
  Sandbox box;
  box.on("create", kGate, [](Instance& self) { self.scale = {20, 1}; });
  Instance& gate = box.world.create(kGate, {0, 100});
  // The gate was twenty times as wide when created. If destroying it cleared only the place it
  // covers now, the rest of its old width would still lead to it.
  gate.set_scale(1);
  box.world.destroy(gate);
  box.run();
  int found = 0;
  box.world.create(kGate, {0, 500});  // likely in the same memory
  // The new gate at y 500 lies outside this area, so anything found is a leftover of the first
  // one, perhaps pointing at memory that the new one has taken over.
  box.world.scene().population.each_fixed_in({0, 100, 1000, 150}, [&](Instance&) { ++found; });
  EXPECT_EQ(found, 0);
}

TEST(RoomChange, WaitsForTheFrameDestroysNothingAndReadsNoFile) {
  Sandbox box(R"(<objectgroup><object type="early" x="1" y="2"/></objectgroup>)");
  EXPECT_THAT(box.ids("game_start"), ElementsAre(1));
  // The rooms were read when the sandbox was built, so the restart below has to manage without the
  // files.
  remove_all(box.folder.path());
  box.world.play({Effect::Type::smoke, Effect::Size::small, kRed}, kInView);
  box.once("begin_step", kEarly, [&](Instance& self) {
    self.position = kInView;
    box.world.go_to(kYard);
    // The later request wins: the next frame starts the hall again, not the yard.
    box.world.restart_room();
  });
  box.run();
  EXPECT_THAT(box.ids("draw"), ElementsAre(1));
  EXPECT_THAT(box.ids("room_end"), IsEmpty());

  box.run();
  const Instance& fresh = *box.world.first(kEarly);
  // Ids start again with the room, so the old and the new instance are both 1. That is why the old
  // one's room_end stands in the same list, ahead of the new one's create.
  std::vector events = box.events_of(fresh);
  events.resize(4);
  EXPECT_THAT(events, ElementsAre("room_end", "create", "room_start", "begin_step"));
  EXPECT_EQ(fresh.position, (Vec2{1, 2}));
  EXPECT_THAT(box.world.scene().particles, IsEmpty());
}

TEST(Deactivation, TakesEffectAtOnceAndKeepsThePlaceInTheOrder) {
  Sandbox box;
  for (const Kind kind : {kEarly, kLate, kChild, kPoint}) box.world.create(kind, kInView);
  box.world.first(kChild)->velocity = {1, 0};
  // Deactivating kLate includes kChild. Both miss their step, the collision and the child's move
  // in this very frame, and activate_all brings them back in time for their usual turns in
  // end_step.
  box.on("step", kEarly, [&](Instance&) { box.world.deactivate(kLate); });
  box.on("end_step", kEarly, [&](Instance&) { box.world.activate_all(); });
  box.run();
  EXPECT_THAT(box.ids("step"), ElementsAre(1, 4));
  EXPECT_THAT(box.touched, IsEmpty());
  EXPECT_THAT(box.ids("end_step"), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(box.world.first(kChild)->position, kInView);
}

// The plain rule: meeting the kept area wakes an instance even if it was asleep or also meets a
// dropped one. Otherwise it stays active only if it was so before and meets no dropped area;
// culling wakes nothing else.
bool active_after_cull(bool active, const Rect& bounds, std::span<const Rect> dropped,
                       const Rect& kept) {
  const auto meets = [&](const Rect& area) { return bounds.overlaps(area); };
  return meets(kept) || (active && std::ranges::none_of(dropped, meets));
}

// Culling takes short cuts; this holds it to the plain rule while the rectangles wander and other
// things wake and freeze instances in between.
TEST(Culling, DeactivatesWhatIsDroppedUnlessItIsKept) {
  Sandbox box;
  Random random(7);
  const auto anywhere = [&] { return Vec2{random.between(-300, 4300), random.between(-99, 1099)}; };
  std::map<Instance*, bool> expected;
  const auto add = [&] {
    expected[&box.world.create(random.pick({kGate, kWall, kWall, kLate, kPoint}), anywhere())] =
        true;
  };
  box.on("create", kGate, [&](Instance& self) { self.set_scale(random.between(0.1, 12)); });
  for (int i = 0; i < 300; ++i) add();

  Rect view = Rect::at({}, {960, 540});
  for (int round = 0; round < 600; ++round) {
    const int chance = random.integer(0, 40);
    if (chance == 0) box.world.activate_all();
    if (chance == 1) box.world.deactivate(kGate);
    if (chance == 2) add();
    if (chance == 3) view = Rect::at(anywhere(), view.size());
    view = view.moved({random.pick({0.0, 10.0, -7.5}), random.pick({0.0, 0.0, 9.0, -9.0})});
    const std::array sides{Rect::at({view.right, 0}, {4000, 1000}), Rect{0, 0, view.left, 1000}};
    const auto dropped = std::span(sides).first(chance > 36 ? 2 : 1);
    // The second argument is a size, so the kept area reaches past the view into the dropped one
    // on the right. With the view's left edge at 100 its right edge is at 1060, and the kept area
    // ends at 1160.
    const Rect kept = Rect::at(view.corner(), {view.right, view.bottom});
    box.world.cull(dropped, kept);

    // The expectations change in the order of the calls above: first waking or freezing, then the
    // cull.
    for (auto& [instance, active] : expected) {
      const Rect bounds = box.world.shape_of(*instance).bounds();
      if (chance == 0) active = true;
      if (chance == 1 && instance->kind() == kGate) active = false;
      active = active_after_cull(active, bounds, dropped, kept);
      ASSERT_EQ(instance->active(), active) << "round " << round;
    }
  }
}

TEST(Culling, RemovesWhatIsFleetingAndSparesTheGui) {
  Sandbox box;
  for (const Kind kind : {kSpark, kButton, kLate}) box.world.create(kind, kInView);
  box.world.cull(std::array{Rect{0, 0, 500, 500}}, {});
  EXPECT_TRUE(box.world.exists(kButton));
  // Waking everything tells the sleeping from the destroyed: kLate comes back, the spark does not.
  box.world.activate_all();
  EXPECT_TRUE(box.world.exists(kLate));
  EXPECT_FALSE(box.world.exists(kSpark));
}

TEST(Snapshot, HoldsTheSceneAsItWasAtTheCall) {
  Sandbox box(R"(<objectgroup><properties><property name="depth" value="9"/></properties>
      <object gid="1" x="300" y="300" width="50" height="50"/></objectgroup>
      <objectgroup><object name="lane" x="0" y="0"><polygon points="0,0 90,0 9,70"/></object>
      </objectgroup>)");
  Instance& faller = box.world.create(kEarly, kInView);
  faller.gravity = {0, 0.1};
  // Five frames run before the checkpoint and twenty after it, so the alarm rings in the very last
  // one. The faller has 20 px to the wall and has gone 21 by frame 20, so the contact also comes
  // after the checkpoint.
  faller.alarms.set(3, 25);
  box.world.create(kWall, {80, 130});
  box.world.follow_path(box.world.create(kChild), "lane", 7);
  box.world.create(kSpark);
  box.world.deactivate(kSpark);
  box.world.tint_tiles(9, kRed);
  box.world.shift_tiles(9, {5, 0});
  box.world.view().angle = 10;
  box.run(5);
  const std::string checkpoint = box.snapshot();
  box.run(20);
  const std::string later = box.snapshot();
  const Quad tile = box.quads().front();

  // Makes the present scene differ from the saved one, so that the restore has something to
  // replace.
  box.world.restart_room();
  box.run();
  box.world.create(kLate);
  box.restore(checkpoint);
  box.run(20);
  EXPECT_EQ(box.snapshot(), later);
  EXPECT_THAT(box.ids("alarm"), ElementsAre(1));
  EXPECT_THAT(box.ids("create"), IsEmpty());
  EXPECT_THAT(box.ids("destroy"), IsEmpty());
  EXPECT_THAT(box.touched, testing::Contains(2));
  EXPECT_FALSE(box.world.exists(kSpark));
  EXPECT_EQ(box.quads().front().colour, kRed);
  EXPECT_EQ(box.quads().front().corners, tile.corners);

  // Tries each shorter beginning of the snapshot, the empty one included; the loop stops before
  // the full length, which would load.
  for (std::size_t size = 0; size < checkpoint.size(); ++size) {
    EXPECT_THROW(box.restore(checkpoint.substr(0, size)), SnapshotError) << size << " bytes";
  }
}

}  // namespace
}  // namespace brinco::tiny

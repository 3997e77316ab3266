/*
 * Checks that a death in practice mode goes back to the last checkpoint, and that a snapshot which
 * does not fit is refused in favour of a plain restart. The fixture lays two markers that become
 * flags, and die() reports where the pacer stands afterwards: beyond the start if a checkpoint was
 * loaded, at the start if not. The refusal tests first call forge_checkpoint to overwrite the save
 * and then expect_refused, whose death triggers the load.
 */
#include "core/practice.h"

#include <fstream>

#include "tests/support/course.h"

namespace brinco {
namespace {

class Practice : public Course {
 public:
  // The options are passed on so that one course can use the saves folder of another. Tests call
  // start() themselves, which leaves them room to change the state or the saves beforehand.
  explicit Practice(const Options& options = {}) : Course(Kind::O_PISO_01, options) {
    put(Kind::O_PUNTO_PRACTICA, {1000, 0}, {1, 20});
    put(Kind::O_PUNTO_PRACTICA, {1500, 0}, {1, 20});
    state.practixd = true;
  }

  int flags() const { return static_cast<int>(list(Kind::O_BANDERITA_XD).size()); }
  void reach_flag(int number) {
    run_until([&] { return flags() == number; });
  }
  // Returns where the pacer stands afterwards.
  double die() {
    meet(Kind::O_PELIGRO_01);
    run();
    // The pacer is looked up only after the run, because a load replaces the scene and all its
    // instances.
    return pacer().position.x;
  }
};

TEST(Practice, ADeathGoesBackToTheLastCheckpointWithoutABreakInTheMusic) {
  Practice course;
  course.start();
  course.meet(Kind::O_PORTAL_TAMANO_025);
  course.reach_flag(2);
  const double checkpoint = course.pacer().position.x;
  // The size portal was met before the second flag, while this speed change and the next portal
  // come after it. The load has to keep the first and undo the other two.
  course.meet(Kind::O_VELOCIDAD_X3);
  course.meet(Kind::O_PORTAL_NAVE);
  course.run(30);

  // The 10 px are the one step made in the frame of the load.
  EXPECT_EQ(course.die(), checkpoint + 10);
  EXPECT_EQ(course.player().kind(), Kind::O_PLAYER_01);
  EXPECT_EQ(course.field(course.player(), "tamano"), 0.25);
  EXPECT_EQ(course.state.velocidad, 1);
  EXPECT_EQ(course.flags(), 2);
  EXPECT_THAT(course.list(Kind::O_PUNTO_PRACTICA), testing::IsEmpty());
  // Nothing was taken from the record since the start, so a single entry means that the music was
  // not started again by the death.
  EXPECT_THAT(course.take_calls(), testing::ElementsAre("play PRACTICE"));
}

TEST(Practice, MarkersDoNothingInANormalRun) {
  Practice course;
  course.state.practixd = false;
  course.start();
  // At 10 px a frame this is 1500 px, enough to pass both markers.
  course.run(150);
  EXPECT_EQ(course.flags(), 0);
  EXPECT_EQ(course.list(Kind::O_PUNTO_PRACTICA).size(), 2);
}

TEST(Practice, ResumingDropsACheckpointOnlyForACube) {
  for (const Kind portal : {Kind::O_PORTAL_PLAYER_07, Kind::O_PORTAL_UFO}) {
    SCOPED_TRACE(name_of(portal));
    Practice course;
    course.start();
    course.meet(portal);
    course.run(10);
    course.type(Key::escape);
    course.type(Key::space);
    course.run(5);
    // The count is checked on both sides of the frame in which the cube's flag appears: still 0
    // after five frames, and 1 after one more.
    EXPECT_EQ(course.flags(), 0);
    course.run();
    EXPECT_EQ(course.flags(), portal == Kind::O_PORTAL_UFO ? 0 : 1);
  }
}

TEST(Practice, ACheckpointThatKillsAtOnceCanStillBePausedAndLeft) {
  Practice course;
  course.start();
  // The block overlaps the player at the moment of saving, so each load puts the player straight
  // back into it.
  course.world.create(Kind::O_PISO_01, course.player().position + Vec2{25, -25});
  drop_checkpoint(course.game, {});
  course.run(5);
  course.type(Key::escape);
  course.run(5);
  EXPECT_TRUE(course.state.pause);

  const double paused_at = course.list(Kind::object294).at(0)->position.x;
  course.type(Key::space);
  course.run(20);
  // Twenty frames of free running would add 200 px. Staying within one step of the old place shows
  // that the course keeps returning to the checkpoint.
  EXPECT_LE(course.pacer().position.x, paused_at + 10) << "it goes on from the checkpoint";
}

TEST(Practice, OnlyASoundSnapshotOfThisRoomIsUsed) {
  const struct {
    const char* snapshot;
    bool usable;
    std::function<void(Practice&)> meddle;
  } cases[] = {
      {"as it was saved", true, [](Practice&) {}},
      {"removed", false, [](Practice& c) { std::filesystem::remove(c.saves / "practica"); }},
      {"cut short", false,
       [](Practice& c) { std::filesystem::resize_file(c.saves / "practica", 900); }},
      {"of a room changed since", false,
       [](Practice& c) {
         // One more instance is enough of a change, even this far along, where the run never gets.
         c.put(Kind::O_PELIGRO_01, {5000, 100});
       }},
      {"replaced by another room's", false,
       [](Practice& c) {
         // The save is overwritten by one that is whole in itself, so the room it belongs to is
         // the only thing wrong with it.
         c.enter(Room::NIVEL_04);
         drop_checkpoint(c.game, {});
       }},
  };
  for (const auto& [snapshot, usable, meddle] : cases) {
    SCOPED_TRACE(snapshot);
    Practice earlier;
    earlier.start();
    earlier.reach_flag(1);

    // A second course over the same folder acts as a later session. The meddling comes before
    // start(), so the snapshot is already altered when the course begins.
    Practice course({.saves = earlier.saves});
    meddle(course);
    course.start();
    // A refused snapshot leaves the pacer exactly at the start, so being beyond it means that the
    // snapshot was used.
    EXPECT_EQ(course.die() > Course::kStart.x, usable);
    EXPECT_EQ(course.world.room(), Course::kRoom);
    EXPECT_TRUE(course.state.practixd);
  }
}

// Saves the game as a checkpoint whose variable `name`, of `owner` or else of the state, was edited
// to `value` before its checksum was made anew.
void forge_checkpoint(Practice& course, const std::string& name, double value,
                      Instance* owner = nullptr) {
  const std::vector<Field> fields = owner ? course.fields(*owner) : fields_of(course.state);
  const auto field = std::ranges::find(fields, name, &Field::name);
  ASSERT_NE(field, fields.end()) << name;
  field->set(value);
  // Saved under the current room's own fingerprint, so that only the edited value can be a reason
  // to refuse it.
  course.game.practice_snapshot.save(take_snapshot(course.game),
                                     course.world.assets().fingerprint(course.world.room()));
  // field->value still holds what was read when the list was made, so this undoes the edit. The
  // running course stays as it was, and the forged number exists only in the save.
  field->set(field->value);
}

// A death in practice mode then restarts the room, as without a checkpoint, and the game runs on.
void expect_refused(Practice& course) {
  EXPECT_EQ(course.die(), Course::kStart.x);
  course.run(30);
  EXPECT_TRUE(course.state.practixd);
  EXPECT_EQ(course.world.room(), Course::kRoom);
  // A forged zoom that had got through would show in the view's size after these 30 frames.
  EXPECT_EQ(course.world.view().size, (Vec2{889, 500}));
}

TEST(Practice, ADodgerOffItsMovesIsRefused) {
  // One value is small, one is 2 to the power of 30 and one is negative, so a check against a
  // single bound would not catch them all.
  for (const double move : {9.0, 1073741824.0, -1.0}) {
    SCOPED_TRACE(testing::Message() << "mueve " << move);
    Practice course;
    course.start();
    const Vec2 in_view{course.pacer().position.x + 200, 300};
    Instance& dodger = course.world.create(Kind::O_PLAYER_01_new, in_view);
    course.world.create(Kind::O_JOISTICK).alpha = 1;  // used, so that the keys do not steer
    course.run();
    forge_checkpoint(course, "mueve", move, &dodger);
    expect_refused(course);
  }
}

TEST(Practice, AZoomThatIsNoneOfTheStepsIsRefused) {
  // NaN compares false with everything, so it slips through a plain range test. 1.7 and 0.6 are
  // ordinary sizes and fail only because they are not among the steps.
  for (const double zoom : {0.0, std::nan(""), -1e300, 1.7, 0.6}) {
    SCOPED_TRACE(testing::Message() << "zoom_factor " << zoom);
    Practice course;
    course.start();
    forge_checkpoint(course, "zoom_factor", zoom, &course.pacer());
    expect_refused(course);
  }
}

TEST(Practice, NumbersThatNoRunHoldsAreRefusedWhereverTheyAre) {
  // An empty kind stands for the game's state instead of an instance, and a name in brackets picks
  // one element of an array. Each row gets a course of its own, so one refusal cannot hide
  // another.
  const std::tuple<Kind, std::string, double> cases[] = {
      {Kind::object294, "contador", -1},
      {Kind::O_BARRA_UNI, "progreso", 101},
      {Kind::O_VIEW_1, "dimesiones", 151},
      {Kind::O_CONTROL_PLAYERS_ALV_XD, "tamano", 1},
      {{}, "velocidad", 6},
      {{}, "dimension", 2},
      {{}, "modo[0]", 3},
      {{}, "xxx", -2},
      {{}, "telep[1]", 10},
      {{}, "zoom", 5},
      {{}, "rotacion", 2},
      {{}, "juego", 0},
      {{}, "muspace", 8},
      {{}, "pasado", 0},
      {{}, "admob", 2147483647},
      {{}, "frapsxd", 30},
      {{}, "selection", 6},
      {{}, "sprites", 1000000000},
      {{}, "ganadores", 0},
      {{}, "color[0]", 13},
  };
  for (const auto& [kind, name, value] : cases) {
    SCOPED_TRACE(testing::Message() << (kind == Kind{} ? "the state" : name_of(kind)) << "'s "
                                    << name << " = " << value);
    Practice course;
    course.start();
    forge_checkpoint(course, name, value, kind == Kind{} ? nullptr : &course.the(kind));
    expect_refused(course);
  }
}

// The mirror stops easing only once past its end, and a checkpoint there has to hold.
TEST(Practice, ACheckpointWithTheMirrorPastItsEndIsUsed) {
  Practice course;
  course.start();
  course.meet(Kind::O_PORTAL_ESPEJO);
  course.run_until([&] { return course.state.xxx < -1; });
  const double furthest = course.state.xxx;
  // Saved just past -1, which is still within View::kMostMirror, whereas the -2 in the table above
  // is refused.
  drop_checkpoint(course.game, {});
  EXPECT_GT(course.die(), Course::kStart.x);
  EXPECT_EQ(course.state.xxx, furthest);
}

TEST(Practice, ALoadDoesNotTurnBackTheProfileOrPracticeMode) {
  Practice course;
  // The checkpoint is saved with practice mode off and loaded with it on, so a load that took over
  // the saved flag would switch it off.
  course.state.practixd = false;
  course.start();
  drop_checkpoint(course.game, {});
  course.state.practixd = true;
  course.state.winner[4] = course.state.sonido = 1;
  course.state.cubosnew = 50;
  course.state.color = {3, 7, 8};
  course.die();

  EXPECT_TRUE(course.state.practixd);
  // The values 1, 1 and 50 add up to 52, and turning back any one of them would change the sum.
  EXPECT_EQ(course.state.winner[4] + course.state.sonido + course.state.cubosnew, 52);
  // Only the first colour returns to what the checkpoint held; the other two keep what was set
  // after it.
  EXPECT_THAT(course.state.color, testing::ElementsAre(0, 7, 8));
}

TEST(Practice, ATouchHeldAtTheCheckpointIsReleasedAfterALoad) {
  Practice course;
  course.start();
  course.run(35);
  course.press();
  course.meet(Kind::O_ORBE_SUBIDA);
  course.reach_flag(1);
  // Makes sure that the touch was in effect when the checkpoint was saved, as the last check would
  // prove nothing otherwise.
  ASSERT_EQ(course.state.modo.flight, Flight::rising);
  course.release();
  course.run(5);
  course.die();
  // The snapshot says rising, but the touch has ended since, and the load has to go by the touch.
  EXPECT_EQ(course.state.modo.flight, Flight::normal);
}

}  // namespace
}  // namespace brinco

/*
 * Steers the player of the mini-game by keys and by a dragged thumb, and checks its movement code,
 * velocity and position. The fixture removes the timetable and the enemies first, so nothing but
 * the test's own input and objects acts on the player. Pointer 0 works the joystick and pointer 1
 * does anything done at the same time. Most checks read the result one or two frames after the
 * input, since input takes effect only when a frame runs.
 */
#include "tests/minigame/arena.h"

namespace brinco {
namespace {

using enum Kind;

// Every drag is given as an offset from this point, so the offset is the push on the knob.
constexpr Vec2 kThumb{500, 600};

class Dodging : public testing::Test, public Arena {
 public:
  Dodging() { call_off_attacks(); }

  // Each key in kKeys is set, pressed or not, so keys held by an earlier case are let go.
  void hold_only(const std::vector<Key>& keys) {
    for (const Key key : kKeys) game.input.key(key).set(std::ranges::count(keys, key) > 0);
  }
  void drag_to(Vec2 point) { game.input.pointers[0].position = point; }
  double move_code() const { return field(player(), "mueve"); }
};

// When opposite keys are held, a beats d and s beats w, so all four together give the same
// diagonal as w and a, 5. At an edge only the blocked part is dropped: a and w at x 40 leave w,
// which is 4, while d and w in the top right corner leave nothing. Diagonals also cover 25 px in
// all, not 25 px along each axis.
TEST_F(Dodging, KeysSteerInOrderOfPrecedenceButNotIntoAnEdge) {
  using enum Key;
  const struct {
    std::vector<Key> keys;
    int code;
    Vec2 from = kArenaCentre;
  } cases[] = {
      {{a}, 1},
      {{d}, 2},
      {{s}, 3},
      {{w}, 4},
      {{w, d}, 6},
      {{d, s}, 7},
      {{s, a}, 8},
      {{w, a, s, d}, 5},
      {{a, d}, 1},
      {{w, s}, 3},
      {{}, 0},
      {{a, w}, 4, {40, 300}},
      {{d, s}, 2, {900, 1030}},
      {{d, w}, 0, {1870, 50}},
  };
  for (const auto& [keys, code, from] : cases) {
    player().position = from;
    hold_only(keys);
    run();
    EXPECT_EQ(move_code(), code);
    EXPECT_NEAR(length(player().position - from), code == 0 ? 0 : 25, kTolerance) << code;
  }
}

TEST_F(Dodging, TheZonesSteerTheWayTheKnobIsPushedAndLeaveNoGap) {
  press(kThumb);
  run();
  for (int degrees = 0; degrees < 360; degrees += 45) {
    for (const double reach : {170, 320}) {
      player().position = kArenaCentre;
      drag_to(kThumb + heading(degrees) * reach);
      run(2);
      EXPECT_LT(length(player().velocity - heading(degrees) * 25), kTolerance) << degrees;
    }
  }
  // A push of 100 px gives no direction and one of 110 px does, so the edge of the dead zone lies
  // between them.
  drag_to(kThumb + Vec2{100, 0});
  run();
  EXPECT_EQ(move_code(), 0);
  drag_to(kThumb + Vec2{110, 0});
  run();
  EXPECT_EQ(move_code(), 2);
}

TEST_F(Dodging, AfterAReleaseThePlayerCoastsAndHeedsKeysOnlyAtTheEdge) {
  press(kThumb);
  press(kThumb, 1);
  run();
  drag_to(kThumb + Vec2{200, 0});
  run();
  release();
  hold_only({Key::w});
  run(5);
  EXPECT_FALSE(world.exists(O_BOTON_CENTRO));
  // The w key has been down for five frames, yet the code is still 2, rightward.
  EXPECT_EQ(move_code(), 2);

  run_until([&] { return move_code() == 4; }, 60);
  EXPECT_GT(player().position.x, 1870);
}

TEST_F(Dodging, TheWallsKeepAHeldJoystickFromCarryingThePlayerOff) {
  // The player must end within the room grown by this gap but not wholly within the room itself,
  // which proves that it was pushed up against a wall instead of stopping short. A hundred frames
  // at 25 px make 2500 px, enough to cross the room from any side.
  constexpr double kWallGap = 1 + kTolerance;  // px between the room's edges and its walls
  const Rect room = Rect::at({}, kArenaSize);
  const Rect walls{room.left - kWallGap, room.top - kWallGap, room.right + kWallGap,
                   room.bottom + kWallGap};
  press(kThumb);
  run();
  for (const double degrees : {0, 90, 180, 270, 45}) {
    drag_to(kThumb + heading(degrees) * 220);
    run(100);
    const Rect bounds = world.shape_of(player()).bounds();
    EXPECT_TRUE(walls.contains(bounds) && !room.contains(bounds)) << degrees;
  }
}

TEST_F(Dodging, AtAnEdgeTheKeysSteerAgainAfterThePress) {
  const struct {
    double degrees;  // from the centre to the edge
    Key away;
    Vec2 step;  // px per frame
  } edges[] = {{90, Key::s, {0, 25}},
               {270, Key::w, {0, -25}},
               {0, Key::a, {-25, 0}},
               {180, Key::d, {25, 0}}};
  for (const auto& [degrees, away, step] : edges) {
    player().position = kArenaCentre;
    press(kThumb);
    run();
    drag_to(kThumb + heading(degrees) * 220);
    run();
    release();
    hold_only({});
    run(60);
    EXPECT_EQ(move_code(), 0) << degrees;
    EXPECT_FALSE(Rect::at({}, kArenaSize).contains(world.shape_of(player()).bounds()));

    hold_only({away});
    run();  // the edge turns the player in this frame, and it moves from the next
    // Measured after the turning frame, so the two frames that follow must add exactly two steps,
    // 50 px.
    const Vec2 resting = player().position;
    run(2);
    EXPECT_LT(length(player().position - resting - step * 2), kTolerance) << degrees;
  }
}

TEST_F(Dodging, OnlyAnArmedEnemyKillsAndTheAuraGoesWithThePlayer) {
  const ParticleSystem& aura = world.particles(-100000);
  world.create(O_ENE_07, {kArenaCentre.x, 0});
  // This kind of enemy arms on its fifteenth frame, so the player outlives 14 frames and dies in
  // the next.
  run(14);
  EXPECT_TRUE(alive());
  EXPECT_GT(aura.size(), 0);
  run();
  EXPECT_FALSE(alive());
  EXPECT_EQ(aura.size(), 0);
}

TEST_F(Dodging, TheLeapButtonThrowsThePlayerAlongStraightMovesOnly) {
  const Instance& button = world.create(O_BOTON_SALTO, {1700, 900});
  const std::pair<Vec2, Vec2> leaps[] = {
      {{0, 0}, {0, 0}}, {{-220, 0}, {-300, 0}}, {{0, 220}, {0, 300}}, {{220, 220}, {0, 0}}};
  for (const auto& [push, leap] : leaps) {
    SCOPED_TRACE(testing::Message() << "pushed by " << testing::PrintToString(push));
    press(kThumb);
    run();
    drag_to(kThumb + push);
    run();
    player().position = kArenaCentre;
    press(button.position, 1);
    run();
    // Taking the velocity off the position removes the ordinary step of that frame and leaves the
    // leap alone. Pushed left, the player ends 325 px from the centre, of which 25 are the step
    // and 300 the leap.
    EXPECT_LT(length(player().position - player().velocity - kArenaCentre - leap), kTolerance);
    // Both pointers must be up before the next case, or its presses would not be new ones.
    game.input.release_everything();
    run();
  }
}

TEST_F(Dodging, EscapeAndBackspaceLeaveForTheMenuWhichEndsTheSong) {
  for (const Key key : {Key::escape, Key::backspace}) {
    SCOPED_TRACE(key == Key::escape ? "Escape" : "Backspace");
    enter(Room::R_NIVEL_PRUEBA);
    EXPECT_FALSE(desktop.cursor_shown);
    type(key);
    run();
    EXPECT_EQ(world.room(), Room::MENU_PRINCIPAL);
    EXPECT_FALSE(audio.is_playing(Sound::M_SCARY_HOUR));
    EXPECT_TRUE(desktop.cursor_shown);
  }
}

}  // namespace
}  // namespace brinco

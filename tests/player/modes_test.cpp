// How each mode moves, and how one becomes another.

#include "tests/support/airborne.h"

namespace brinco {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// Allows for rounding only; anything larger is a real difference in the motion.
constexpr double kExact = 1e-9;

// The portal makes the player, and the icon is what is drawn for it.
struct Mode {
  Kind portal;
  Kind player;
  Kind icon;
};
// The order matters: the first five have icons of their own and are picked by position in the icon
// test. The last three share the cube's icon, which the teleport test uses to tell them apart.
constexpr Mode kModes[] = {
    {Kind::O_PORTAL_CUBO, Kind::O_PLAYER_01, Kind::O_CUBE_PRIMARIO},
    {Kind::O_PORTAL_NAVE, Kind::O_PLAYER_02, Kind::O_NAVE_PRIMARIO},
    {Kind::O_PORTAL_UFO, Kind::O_PLAYER_03, Kind::O_UFO_PRIMARIO},
    {Kind::O_PORTAL_BOLITA, Kind::O_PLAYER_04, Kind::O_GRAVITY_PRIMARIO},
    {Kind::O_PORTAL_WAVE, Kind::O_PLAYER_05, Kind::O_WAVE_PRIMARIO},
    {Kind::O_PORTAL_PLAYER_06, Kind::O_PLAYER_06, Kind::O_CUBE_PRIMARIO},
    {Kind::O_PORTAL_PLAYER_07, Kind::O_PLAYER_07, Kind::O_CUBE_PRIMARIO},
    {Kind::O_PORTAL_PLAYER_08, Kind::O_PLAYER_08, Kind::O_CUBE_PRIMARIO},
};
constexpr Kind kBlocks[] = {Kind::O_PISO_01, Kind::O_BLOQUE_SOLIDO};

// The highest that the player comes above the floor within so many frames.
double peak(Course& course, int frames) {
  // Height is the resting y less the present y, as y grows downwards. Starting from 0 makes the
  // result 0 for a player that stays on or below the resting line. Each position is read before
  // its frame runs, so the one after the last frame is left out.
  double highest = 0;
  for (int i = 0; i < frames; ++i) {
    highest = std::max(highest, Course::kRestingY - course.player().position.y);
    course.run();
  }
  return highest;
}

void expect_change_on_the_floor(Kind block, const Mode& from, const Mode& to) {
  SCOPED_TRACE(name_of(from.player) + " to " + name_of(to.player) + " on " + name_of(block));
  Course course(block);
  // The portals stand 200 px apart, so the first change is over before the second begins. When
  // both are of one mode, the second must leave a working player of the same kind.
  course.put(from.portal, {650, Course::kFloorTop - 75});
  course.put(to.portal, {850, Course::kFloorTop - 75});
  course.start();
  course.run(45);
  ASSERT_FALSE(course.dead());
  EXPECT_EQ(course.player().kind(), to.player);
  EXPECT_NEAR(course.player().position.y, Course::kRestingY, kExact);
  // Exactly one icon shows that the old one went and that no second was made, which matters most
  // where both modes share the cube's.
  EXPECT_EQ(course.world.count(to.icon), 1);
}

TEST(Modes, EachTurnsIntoEachOnTheFloorAndLives) {
  for (const Kind block : kBlocks) {
    for (const Mode& from : kModes) {
      for (const Mode& to : kModes) expect_change_on_the_floor(block, from, to);
    }
  }
}

TEST(Modes, EachDiesAgainstAWallOfEitherBlockWhicheverWayItRuns) {
  for (const Kind block : kBlocks) {
    for (const Mode& mode : kModes) {
      for (const int forward : {1, -1}) {
        Course course(block);
        course.put(block, {600 + 300.0 * forward, 400}, {1, 8});
        course.start();
        course.meet(mode.portal);
        course.run(8);
        if (forward < 0) course.meet(Kind::O_PORTAL_IZQUIERDA);
        course.run_until([&] { return course.dead(); }, 40);
        // The wall is placed by its left edge and is 50 px wide. A player running right meets that
        // edge at 900; one running left meets the other side of a wall placed at 300, at 350.
        const double wall_face = 625 + 275.0 * forward;
        // Multiplying by the direction makes the gap positive on either side. Death must come 7 to
        // 33 px before the wall's face, so a player that passes into the wall fails.
        EXPECT_NEAR((wall_face - course.the(Kind::O_MUERTE_01).position.x) * forward, 20, 13)
            << name_of(mode.player) << " against " << name_of(block);
      }
    }
  }
}

TEST(Cube, JumpsHalfATurnAndAgainForAsLongAsAnyButtonIsHeld) {
  Course course;
  course.start();
  // Pointer 9 stands for any finger, and the secondary button is tried further down.
  course.press({}, 9);
  course.run();
  EXPECT_EQ(course.player().velocity.y, -19);
  course.release(9);
  EXPECT_NEAR(peak(course, 35), 119.6, kExact);
  EXPECT_EQ(course.the(Kind::O_CUBE_PRIMARIO).angle, -180);

  course.press({}, 0, Button::secondary);
  course.run(2);
  // The first of the two frames above held the take-off, so the other is added back to get the
  // full time from one jump to the next, 26 or 27 frames.
  EXPECT_THAT(course.run_until([&] { return course.player().velocity.y == -19; }) + 1,
              testing::AnyOf(26, 27));
}

TEST(Cube, StaysOnTheFloorThroughAGravityPortalButJumpsFromACeiling) {
  Course course;
  course.lay(Kind::O_PISO_01, 550);
  course.start();
  course.meet(Kind::O_PORTAL_GRAVEDAD_INVERSA);
  EXPECT_EQ(peak(course, 10), 0);

  // Resting on the floor, the cube did not follow the reversed gravity. Lifted 10 px, it falls
  // upwards until it rests under the ceiling laid at 550, and its jump then goes down at 19.
  course.player().position.y -= 10;
  course.run(30);
  EXPECT_NEAR(course.player().position.y, 622.5, kExact);
  EXPECT_EQ(course.the(Kind::O_CUBE_PRIMARIO).scale, (Vec2{0.5, -0.5}));
  course.press();
  course.run();
  EXPECT_EQ(course.player().velocity.y, 19);
}

TEST(Cube, AHoldOrbCarriesItUntilTheRelease) {
  for (const auto& [orb, rise] : {std::pair(Kind::O_ORBE_SUBIDA, 8.6), {Kind::O_ORBE_RECTO, 0.0}}) {
    SCOPED_TRACE(name_of(orb));
    Airborne course(Kind::O_PLAYER_01);
    course.press();
    course.meet(orb);
    const double y = course.player().position.y;
    course.run(15);
    // The orb that lifts gives 8.6 px a frame, so 15 frames make 129 px; the other holds the
    // height exactly. Gravity must not act on either while the touch lasts.
    EXPECT_NEAR(y - course.player().position.y, 15 * rise, kExact);
    EXPECT_EQ(course.world.count(Kind::O_FLAMITA_XD), 1);
    course.release();
    course.run(8);
    EXPECT_GT(course.player().velocity.y, 0);
  }
}

TEST(Ship, ClimbsUpToItsTopSpeedWhileHeldAndTiltsWithIt) {
  Course course;
  course.start();
  course.meet(Kind::O_PORTAL_NAVE);
  course.run(8);
  course.press();
  course.run(2);
  EXPECT_NEAR(course.player().velocity.y, -0.9, kExact);
  course.run(30);
  // Adding 0.9 in each of the 30 frames would have reached -27.9, so -12.45 is the limit. One
  // frame after the release the speed has given back 0.9.
  EXPECT_NEAR(course.player().velocity.y, -12.45, kExact);
  EXPECT_EQ(course.the(Kind::O_NAVE_PRIMARIO).angle, 36);
  course.release();
  course.run();
  EXPECT_NEAR(course.player().velocity.y, -11.55, kExact);
}

TEST(Ufo, HopsOnEveryPressAndFallsNoFasterThanItsLimit) {
  Airborne course(Kind::O_PLAYER_03);
  course.run(12);
  EXPECT_NEAR(course.player().velocity.y, 8.8, kExact);
  course.run(20);
  course.press();
  // The peak is measured from the floor, so the ufo must have landed in the frames before the
  // press. The second hop starts from the height of the first and reaches 168, twice 84, without
  // touching the floor between them.
  EXPECT_NEAR(peak(course, 15), 84, 1);
  course.release();
  course.run();
  course.tap();
  EXPECT_NEAR(peak(course, 20), 168, 1);
}

TEST(Ball, FlipsOncePerTouchAndKeepsItsMaskAtAnySize) {
  Course course;
  course.lay(Kind::O_PISO_01, 550);
  course.start();
  course.meet(Kind::O_PORTAL_BOLITA);
  course.run(8);
  course.meet(Kind::O_PORTAL_TAMANO_075);
  course.press();
  course.run(60);
  // The touch is held through the landing on the ceiling. A second flip there would have brought
  // the gravity back to 1.
  EXPECT_EQ(course.state.gravedad, -1);
  // This is the same resting height as the full-sized cube's, so the 0.75 size changes the icon
  // but not the body that collides.
  EXPECT_NEAR(course.player().position.y, 622.5, kExact);
  EXPECT_EQ(course.the(Kind::O_GRAVITY_PRIMARIO).scale, (Vec2{0.75, 0.75}));
  course.release();
  course.press();
  course.run(2);
  EXPECT_EQ(course.state.gravedad, 1);
}

TEST(Wave, SwervesOnlyWhenTheTouchChangesAndDrawsItsWay) {
  Course course;
  course.start();
  course.press();  // already held when the wave is made
  course.meet(Kind::O_PORTAL_WAVE);
  course.run(8);
  // A touch that began before the wave existed is not a change, so the wave still tilts downwards.
  EXPECT_EQ(course.player().angle, -35);
  course.release();
  course.press();
  course.run(6);
  course.meet(Kind::O_VELOCIDAD_X3);
  // The faster portal leaves the present climb at 10. Only the next change of touch takes up the
  // new speed, which is 15 downwards after the release.
  EXPECT_EQ(course.player().velocity.y, -10);
  course.release();
  course.run();
  EXPECT_EQ(course.player().velocity.y, 15);
  EXPECT_EQ(course.world.count(Kind::O_WAVE_LINE), 4);

  course.meet(Kind::O_PORTAL_IZQUIERDA);
  EXPECT_EQ(course.world.count(Kind::O_WAVE_LINE), 0);
  course.meet(Kind::O_PORTAL_GRAVEDAD_INVERSA);
  // Reversed gravity swerves the wave at once, with no change of touch.
  EXPECT_EQ(course.player().velocity.y, -15);
  EXPECT_EQ(course.player().angle, -215);
}

TEST(Icons, ShowTheChoiceOfTheirMode) {
  std::vector<double> frames;
  for (const Mode& mode : std::span(kModes).first(5)) {
    Airborne course(mode.player);
    State& state = course.state;
    // A different number for each mode makes an icon that reads another mode's choice fail.
    std::tie(state.cubosnew, state.navesnew, state.ufosnew, state.ballsnew, state.wavesnew) =
        std::tuple(110, 23, 9, 24, 7);
    course.tap();
    frames.push_back(course.the(mode.icon).frame());
  }
  EXPECT_THAT(frames, ElementsAre(110, 23, 9, 24, 7));
}

TEST(Icons, TheFourthSpecialCubePosesOnAHoldOrbAndStartsOverOnRelease) {
  Airborne course(Kind::O_PLAYER_01);
  course.state.cubosnew = 4000;
  course.press();
  course.meet(Kind::O_ORBE_RECTO);
  course.run(20);
  const Instance& icon = course.the(Kind::O_CUBE_PRIMARIO);
  EXPECT_THAT(icon.frame(), testing::AnyOf(8, 11, 45, 113));
  course.release();
  course.run(3);
  EXPECT_EQ(icon.sprite, Sprite::S_CUBO_ESPECIAL_04);
  // Three frames after the release the picture is the third, so the animation began again from 0
  // instead of going on from the pose.
  EXPECT_EQ(icon.frame(), 3);
}

TEST(Teleports, BringBackTheModeAtTheExitAndOnlyBMovesThePacer) {
  for (const Mode& mode : kModes) {
    for (const bool b : {false, true}) {
      SCOPED_TRACE(name_of(mode.player));
      Airborne course(mode.player);
      // The first kind of exit stands at the player's own x, so only the height changes and the
      // pacer just runs on, within 30 px. The exit of the second kind is 400 px ahead, and the
      // pacer must be put exactly there.
      const Vec2 exit{course.player().position.x + (b ? 400 : 0), 700};
      course.world.create(b ? Kind::O_PORTAL_OYO_02 : Kind::O_TELEPORT_SALIDA, exit);
      course.player().position.y = 560;
      course.meet(b ? Kind::O_TELEPORT_ENTRADA_02 : Kind::O_TELEPORT_ENTRADA);
      EXPECT_FALSE(course.world.exists(Kind::O_CONTROL_PLAYERS_ALV_XD));
      course.run();
      // Modes that share the cube's icon do not keep their own player: they come out as
      // O_PLAYER_01.
      const bool cube = mode.icon == Kind::O_CUBE_PRIMARIO;
      EXPECT_EQ(course.player().kind(), cube ? Kind::O_PLAYER_01 : mode.player);
      EXPECT_EQ(course.player().position.y, exit.y);
      EXPECT_THAT(course.pacer().position.x, DoubleNear(exit.x, b ? 0 : 30));
    }
  }
}

}  // namespace
}  // namespace brinco

/*
 * Checks how four player controllers move, pause, hand over and die, and how a second ball drops
 * checkpoints. Corridor adds a ceiling to the course, swaps the started player for the controller
 * under test and lets it settle, so its tests begin at rest. They then alternate input with a
 * counted number of frames, on which the expected state depends. Positions grow downwards, so
 * rising means a smaller y.
 */
#include "tests/support/airborne.h"

namespace brinco {
namespace {

constexpr double kCeiling = 520;
// The ceiling block is 50 high and the body reaches 22.5 from its centre: pressed against the
// underside, y is 520 + 50 + 22.5 = 592.5.
constexpr double kUnderCeiling = kCeiling + 50 + 22.5;

// A corridor in which a controller, alone, has come to rest on the floor.
class Corridor : public Course {
 public:
  explicit Corridor(Kind controller) {
    lay(Kind::O_PISO_01, kCeiling);
    start();
    // Comes after start(), since it is the started player that has to go.
    world.destroy(player());
    body = &world.create(controller, {0, kRestingY - 30});
    run(30);
  }
  double y() const { return body->position.y; }

  Instance* body;
};

TEST(Robot, RisesWhileHeldAndFallsAfterTheRelease) {
  Corridor course(Kind::P_ROBOT_NORMAL);
  EXPECT_DOUBLE_EQ(course.y(), Course::kRestingY);
  course.press();
  course.run(60);
  EXPECT_NEAR(course.y(), kUnderCeiling, 1e-9);
  course.release();
  course.run(40);
  EXPECT_NEAR(course.y(), Course::kRestingY, 1e-9);
}

TEST(Spider, ShootsUnseenToTheOtherSurfaceOncePerTouch) {
  Corridor course(Kind::P_SPIDER_NORMAL);
  course.press();
  course.run(3);
  EXPECT_EQ(course.body->alpha, 0);
  // The touch is still held here; a second shot would have taken it back to the floor and gravity
  // back to 1.
  course.run(20);
  EXPECT_NEAR(course.y(), kUnderCeiling, 1e-6);
  EXPECT_EQ(course.body->alpha, 1);
  EXPECT_EQ(course.state.gravedad, -1);
}

TEST(Voider, WarpsThroughItsFloorButNotInTheAir) {
  Corridor course(Kind::P_VOIDER_NORMAL);
  course.tap();
  course.tap();
  course.run(10);
  // Had the second tap, made in the air, counted too, gravity would be 1 again.
  EXPECT_EQ(course.state.gravedad, -1);
  EXPECT_NEAR(course.y(), Course::kFloorTop + 50 + 22.5, 1e-9);
}

TEST(Swing, ReversesGravityOnEveryTapAndBrakesAFastFall) {
  Corridor course(Kind::P_SWING_NORMAL);
  EXPECT_EQ(course.body->velocity.x, 10);
  course.body->position.y = 650;
  course.body->velocity.y = 20;
  course.press();
  course.run();
  // One frame cuts the speed from 20 to 14.4, still downwards.
  EXPECT_DOUBLE_EQ(course.body->velocity.y, 14.4);
}

TEST(Controllers, StandStillInThePauseIgnoreHazardsAndUseUpATeleport) {
  for (const auto& [controller, successor] : {std::pair(Kind::P_ROBOT_NORMAL, Kind::O_PLAYER_06),
                                              {Kind::P_SPIDER_NORMAL, Kind::O_PLAYER_07},
                                              {Kind::P_SWING_NORMAL, Kind::O_PLAYER_08},
                                              {Kind::P_VOIDER_NORMAL, Kind::O_PLAYER_01}}) {
    SCOPED_TRACE(name_of(controller));
    Corridor course(controller);
    course.type(Key::escape);
    const Vec2 paused_at = course.body->position;
    course.run(10);
    EXPECT_EQ(course.body->position, paused_at);
    course.type(Key::space);

    course.world.create(Kind::O_PELIGRO_01, paused_at + Vec2{0, -25});
    course.world.create(Kind::O_TELEPORT_ENTRADA, paused_at + Vec2{100, 0});
    course.world.create(Kind::O_TELEPORT_SALIDA, paused_at + Vec2{80, -130});
    course.run(12);
    EXPECT_EQ(course.player().kind(), successor);
    EXPECT_FALSE(course.world.exists(Kind::O_TELEPORT_ENTRADA));
  }
}

TEST(Controllers, DieAgainstAFloorBlock) {
  for (const Kind controller :
       {Kind::P_ROBOT_NORMAL, Kind::P_SPIDER_NORMAL, Kind::P_SWING_NORMAL, Kind::P_VOIDER_NORMAL}) {
    Corridor course(controller);
    // Stands on the floor, 100 ahead, so that the controller runs into its side.
    course.world.create(Kind::O_PISO_01, {course.body->position.x + 100, Course::kFloorTop - 50});
    course.run(12);
    EXPECT_TRUE(course.dead()) << name_of(controller);
  }
}

TEST(SecondBall, DropsACheckpointOnZButNeverOneWithADeathInIt) {
  Airborne course(Kind::O_PLAYER_04_new);
  course.type(Key::z);
  EXPECT_EQ(course.world.count(Kind::O_BANDERITA_XD), 1);
  EXPECT_TRUE(exists(course.saves / "practica"));

  course.world.create(Kind::O_MUERTE_01);
  course.type(Key::z);
  EXPECT_EQ(course.world.count(Kind::O_BANDERITA_XD), 1);
}

}  // namespace
}  // namespace brinco

/*
 * Creates enemies by hand in an otherwise empty arena and follows them frame by frame. With the
 * player gone, nobody can be hit, so each enemy's life runs undisturbed. Arming is read from the
 * enemy's own field, and the drawn picture is compared with it where the two must agree. The train
 * is the exception: its test enters the room again to get the one that the room brings, and
 * removes the new player.
 */
#include <set>

#include "tests/minigame/arena.h"

namespace brinco {
namespace {

using enum Kind;

class Enemies : public testing::Test, public Arena {
 public:
  Enemies() {
    call_off_attacks();
    world.destroy(player());
  }
};

TEST_F(Enemies, ThoseThatAppearAnywhereGiveWarningAsGhosts) {
  const std::pair<Kind, int> warnings[] = {
      {O_ENE_01, 7}, {O_ENE_10, 10}, {O_ENE_04, 15}, {O_ENE_07, 15}};
  for (const auto& [kind, frames] : warnings) {
    SCOPED_TRACE(name_of(kind));
    Instance& enemy = world.create(kind, kArenaCentre);
    // An enemy counts as red only if its own sprite is drawn in that colour. For the kind with 7
    // frames of warning, six frames pass without it and the seventh brings both the red and the
    // danger.
    const auto drawn_red = [&] {
      return std::ranges::any_of(game.canvas.list(), [&](const auto& item) {
        return std::get<Quad>(item).sprite == enemy.sprite && std::get<Quad>(item).colour == kRed;
      });
    };
    run(frames - 1);
    EXPECT_FALSE(deadly(enemy));
    EXPECT_FALSE(drawn_red());
    run();
    EXPECT_TRUE(deadly(enemy));
    EXPECT_TRUE(drawn_red());
  }
}

TEST_F(Enemies, EveryStrikeIsDeadlyExactlyWhileItsPictureShowsTheHit) {
  world.create(O_ENE_07);
  // The strike is created at the origin, so a positive x shows that it has taken its place.
  run_until([&] { return the(O_ENE_07).position.x > 0; });
  for (int i = 0; i < 100; ++i, run()) {
    ASSERT_EQ(world.count(O_ENE_07), 1);
    Instance& strike = the(O_ENE_07);
    ASSERT_EQ(deadly(strike), strike.frame() >= 15 && strike.frame() < 20) << strike.frame();
  }
}

TEST_F(Enemies, MinesKeepComingOnTheGridUntilAllAreRemoved) {
  std::set<double> columns;
  std::set<double> rows;
  world.create(O_ENE_04);
  for (int i = 0; i < 100; ++i) {
    run(12);
    const Instance& newest = *list(O_ENE_04).back();
    // The mine has already moved one step when it is seen, so its velocity is taken off to find
    // where it was laid. Rounding before the division keeps tiny errors from adding extra columns:
    // x 384 becomes column 2.
    const Vec2 laid_at = newest.position - newest.velocity;
    columns.insert(std::round(laid_at.x) / 192);
    rows.insert(std::round(laid_at.y) / 108);
  }
  EXPECT_THAT(columns, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_EQ(rows, columns);
  EXPECT_EQ(world.count(O_ENE_04), 5);

  // Mines come only from other mines here, so removing them all ends the chain.
  world.destroy_all(O_ENE_04);
  run(20);
  EXPECT_FALSE(world.exists(O_ENE_04));
}

TEST_F(Enemies, TheTrainClosesIntoAnEvenRingOfTwenty) {
  enter(Room::R_NIVEL_PRUEBA);
  world.destroy(player());
  const Instance& head = the(O_ENE_05);
  run(500);
  ASSERT_EQ(world.count(O_ENE_REAL), 19);

  const Vec2 head_was = head.position;
  const Vec2 tail_was = list(O_ENE_REAL).back()->position;
  // Fifteen frames are one place in the train: the first car reaches the head's old spot and the
  // head reaches the last car's. Twenty places make a lap of 300 frames.
  run(15);
  EXPECT_LT(length(the(O_ENE_REAL).position - head_was), kTolerance);
  EXPECT_LT(length(head.position - tail_was), 5);
}

TEST_F(Enemies, ShotsRocketsAndTheMergedBossClearThemselvesAway) {
  for (const Kind kind : {O_ENE_01, O_ENE_10, O_ENE_06}) world.create(kind, kArenaCentre);
  world.create(O_BOSS_03, kArenaCentre);
  run(30);
  EXPECT_EQ(world.count(O_ENE_02), 4 + 3);
  EXPECT_EQ(world.count(O_ENE_09), 3);
  EXPECT_EQ(world.count(O_ENE_06_REAL), 3);

  for (const Kind kind : {O_ENE_01, O_ENE_10, O_ENE_06}) world.destroy_all(kind);
  run(90);
  EXPECT_EQ(world.count(O_ENEMIGO_PRINCIPAL), 1);
  // The boss has lived 30 + 90 = 120 frames by now, which are taken off its whole life of 395,
  // leaving 275.
  EXPECT_EQ(run_until([&] { return !world.exists(O_BOSS_03); }), 360 + 34 + 1 - 120);
}

}  // namespace
}  // namespace brinco

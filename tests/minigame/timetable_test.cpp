/*
 * Runs the mini-game's timetable frame by frame and checks what each phase brings, the beat of the
 * flashes, the cannons' first shots and the restart after a death. Most tests use an arena without
 * a player, because a death would start the room over and upset the count. Times are counted from
 * the room's entry, whose own frame comes before the first. The tests therefore move forward only,
 * from one checkpoint to the next.
 */
#include <set>

#include "tests/minigame/arena.h"

namespace brinco {
namespace {

using enum Kind;

// With nobody to hit, the timetable runs to its end.
class Unmanned : public Arena {
 public:
  Unmanned() { world.destroy(player()); }

  // The extra 1 stands for the entry frame, already counted by frame(). The target must not lie
  // behind the present frame, or the number to run would be negative.
  void run_to(int frames_since_entry) { run(frames_since_entry + 1 - frame()); }

  // The kinds of enemy in the room, but for shots.
  std::set<Kind> cast() const {
    std::set<Kind> kinds;
    world.each(O_ENEMIGO_PRINCIPAL, [&](const Instance& enemy) { kinds.insert(enemy.kind()); });
    kinds.erase(O_ENE_02);
    kinds.erase(O_ENE_09);
    return kinds;
  }
};

TEST(Timetable, EachPhaseBringsItsEnemiesOnTimeAndTheLastLeadsToTheMenu) {
  const struct {
    int start;
    std::set<Kind> cast;
    bool cannon_fires = false;
  } phases[] = {
      {330, {O_BOSS_03, O_ENE_05, O_ENE_REAL, O_ENE_06}},
      {690, {O_BOSS_03, O_ENE_03, O_ENE_08}},
      {1005, {O_ENE_03, O_ENE_08}},
      {1065, {O_ENE_03, O_ENE_08}},
      {1215, {O_ENE_03, O_ENE_08, O_ENE_01, O_ENE_07}},
      {1295, {O_ENE_03, O_ENE_08, O_ENE_01, O_ENE_07}},
      {1375, {O_ENE_03, O_ENE_08, O_ENE_01, O_ENE_07, O_ENE_04}},
      {1455, {O_ENE_03, O_ENE_07, O_ENE_10}},
      {1535, {O_ENE_03, O_ENE_07, O_ENE_10, O_ENE_06}},
      {1615, {O_ENE_03}, true},
      {1695, {O_ENE_03}, true},
      {1775, {O_ENE_03}},
      {1855, {}},
  };
  Unmanned arena;
  Instance& timetable = arena.the(O_NIVEL_01);
  // The counter already stands at 2 before the first listed phase and rises by one with each. It
  // is read on the frame before the start and again on the start itself, so a phase that comes a
  // frame early or late fails.
  int number = 2;
  for (const auto& [start, cast, cannon_fires] : phases) {
    SCOPED_TRACE(number);
    arena.run_to(start - 1);
    EXPECT_EQ(arena.field(timetable, "tiempo"), number);
    arena.run();
    EXPECT_EQ(arena.field(timetable, "tiempo"), ++number);
    EXPECT_EQ(arena.cast(), cast);
    // The cast is asked first, so that the last phase, which has no O_ENE_03, never looks for one.
    EXPECT_EQ(cast.contains(O_ENE_03) && arena.deadly(arena.the(O_ENE_03)), cannon_fires);
  }

  arena.run_to(1935);
  EXPECT_EQ(arena.world.room(), Room::R_NIVEL_PRUEBA);
  arena.run();
  EXPECT_EQ(arena.world.room(), Room::MENU_PRINCIPAL);
}

TEST(Timetable, FlashesKeepTheBeatThroughEveryChangeOfPace) {
  Unmanned arena;
  const auto just_made = [&](Kind kind) {
    const Instance* instance = arena.world.first(kind);
    // Frame 0 marks an instance made in the frame just run; a flash still showing from an earlier
    // beat does not count.
    return instance != nullptr && instance->frame() == 0;
  };
  for (int frame = 1; frame <= 1935; ++frame) {
    arena.run();
    // The fast beat falls on 1075, 1085 and so on up to 1685. The slow one falls on 10, 30 and so
    // on up to 670, then on 1695, 1715 and so on up to 1935. Between 670 and 1075 there must be no
    // flash at all.
    const bool fast = frame >= 1075 && frame < 1695 && frame % 10 == 5;
    const bool slow = (frame < 690 && frame % 20 == 10) || (frame >= 1695 && frame % 20 == 15);
    ASSERT_EQ(just_made(O_RESPLANDOR_01), fast || slow) << frame;
    ASSERT_EQ(just_made(O_DECO_02), fast) << frame;
  }
}

TEST(Timetable, TheCannonsOpenFireTogetherOnceTheBannerHasGone) {
  Unmanned arena;
  arena.run_to(1005);
  EXPECT_EQ(arena.run_until([&] { return !arena.world.exists(O_DECO_01); }), 68);

  // Both cannons come at 690 and fire 392 frames later, at 1082. The banner goes 68 frames after
  // 1005, at 1073, nine frames earlier.
  arena.run_to(690 + 391);
  EXPECT_FALSE(arena.world.exists(O_ENE_09));
  arena.run();
  EXPECT_TRUE(arena.world.exists(O_ENE_09));
  for (const Kind cannon : {O_ENE_03, O_ENE_08}) {
    SCOPED_TRACE(name_of(cannon));
    EXPECT_TRUE(arena.deadly(arena.the(cannon)));
    EXPECT_EQ(arena.the(cannon).frame(), 1);
  }
  // Positions that add up to the same sum mirror each other about x 960.
  EXPECT_NEAR(arena.the(O_ENE_03).position.x + arena.the(O_ENE_08).position.x, 1920, kTolerance);
}

TEST(Timetable, StandingStillDiesAndStartsEverythingOverASecondLater) {
  Arena arena;
  arena.state.sonido = 1;  // the song plays regardless
  arena.run_until([&] { return !arena.alive(); }, 330);
  EXPECT_FALSE(arena.audio.is_playing(Sound::M_SCARY_HOUR));
  // Empties the record of calls, so that the list below holds only what the restart plays.
  arena.take_calls();

  EXPECT_EQ(arena.run_until([&] { return arena.alive(); }), 61);
  EXPECT_THAT(arena.take_calls(), testing::ElementsAre("play M_SCARY_HOUR"));
  EXPECT_EQ(arena.field(arena.the(O_NIVEL_01), "tiempo"), 2);
  EXPECT_EQ(arena.player().position, kArenaCentre);
}

}  // namespace
}  // namespace brinco

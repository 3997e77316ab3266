// Whole runs, to show that effects are only ever for show.

#include <bitset>

#include "tests/support/course.h"

namespace brinco {
namespace {

constexpr double kRoomLength = 30000;
// The last object lies 2150 into a stretch, which leaves 250 before the next one starts.
constexpr double kStretchLength = 2400;

// One stretch of it, from its start. Nothing here kills a player, whatever it does.
void lay_stretch(Course& course, double start) {
  const double pad_y = Course::kFloorTop - 50;
  const double air_y = Course::kFloorTop - 75;
  const std::pair<Kind, Vec2> objects[] = {
      {Kind::O_PAD_SALTO_15, {0, pad_y}},
      {Kind::O_ORBE_SALTO_15, {200, air_y}},
      {Kind::O_VELOCIDAD_X2, {450, air_y}},
      {Kind::PC_XD, {650, air_y}},
      {Kind::O_CAMBIO_COLOR_04, {850, pad_y}},
      {Kind::O_ORBE_RECTO, {1000, air_y}},
      {Kind::O_LASERS_CORRE_IZQUIERDA, {1100, air_y}},
      {Kind::O_PORTAL_PLAYER_06, {1300, air_y}},
      {Kind::O_ORBE_SALTO_10, {1500, air_y}},
      {Kind::O_PAD_SALTO_15, {1650, pad_y}},
      {Kind::O_VELOCIDAD_X1, {1950, air_y}},
      {Kind::O_PORTAL_CUBO, {2150, air_y}},
  };
  for (const auto& [kind, at] : objects) course.put(kind, at + Vec2{start, 0});
}

void lay_course(Course& course) {
  course.assets.room(Course::kRoom).size.x = kRoomLength;
  // One block stretched 600 times makes the whole floor, so there are no seams to run over.
  course.put(Kind::O_BLOQUE_SOLIDO, {0, Course::kFloorTop}, {kRoomLength / 50, 1});
  course.put(Kind::O_RESPLANDOR_XD, Course::kStart);
  course.put(Kind::O_RESPLANDO_XD2, Course::kStart);
  // Stretches start at 800, 3200 and so on up to 27200. One more from 29600 would run past the end
  // of the room.
  for (double x = 800; x + kStretchLength < kRoomLength; x += kStretchLength) {
    lay_stretch(course, x);
  }
}

// Runs one frame of a steady rhythm of touches.
void play_frame(Course& course) {
  // The touch depends on the frame number alone: down at 0, up at 12, down again at 23. Every run
  // therefore gets the same input.
  if (course.frame() % 23 == 0) course.press();
  if (course.frame() % 23 == 12) course.release();
  course.run();
}

// Plays 500 frames and returns the player's position after each. Bit 0 of the options is sonido
// and bit 5 is rtx, so the value 5 turns on sonido and particulitas. They are set before the
// course starts, so that they hold from the first frame.
std::vector<Vec2> track_of_run(std::uint64_t seed, std::bitset<6> options) {
  Course course(std::nullopt, {.seed = seed});
  State& state = course.state;
  std::size_t bit = 0;
  for (double* option : {&state.sonido, &state.pobre, &state.particulitas, &state.fantasy,
                         &state.zarn, &state.rtx}) {
    *option = options[bit++] ? 1 : 0;
  }
  lay_course(course);
  course.start();

  std::vector<Vec2> track(500);
  for (Vec2& position : track) {
    play_frame(course);
    position = course.player().position;
  }
  return track;
}

TEST(Fairness, NeitherChanceNorOptionsChangeARun) {
  const std::vector<Vec2> reference = track_of_run(1, 0);
  // A player stuck near the start would make all runs agree. Past 4800 the first stretch and two
  // thirds of the second are behind it.
  ASSERT_GT(reference.back().x, 2 * kStretchLength);
  for (unsigned options = 0; options < 64; ++options) {
    // Seed 1 varies the options alone against the reference, seed 2 adds one other fixed seed, and
    // the third differs for each set of options, from 100 to 163.
    for (const std::uint64_t seed : {1U, 2U, 100 + options}) {
      // The comparison is exact, without a tolerance, because even the smallest difference would
      // mean that an effect had touched the run.
      ASSERT_TRUE(track_of_run(seed, options) == reference)
          << "seed " << seed << ", options " << std::bitset<6>(options);
    }
  }
}

TEST(Fairness, NoEffectPilesUpOverALongRun) {
  Course course(std::nullopt);
  lay_course(course);
  course.start();
  for (int i = 0; i < 2200; ++i) play_frame(course);
  ASSERT_GT(course.player().position.x, 9 * kStretchLength);

  // None of the effects of this moment, frozen ones included, may outlast the longest life.
  constexpr int kLongestLife = 60;  // frames
  // Ids are taken to rise with each creation, so a smaller id marks an instance that already
  // existed at this moment.
  const std::uint32_t next_id = course.world.scene().population.next_id();
  for (int i = 0; i < kLongestLife; ++i) play_frame(course);
  for (const KindInfo& info : catalogue().kinds) {
    // This kind stays for the whole run, so it is left out here and must number exactly one below.
    if (!info.has(kFleeting) || info.kind == Kind::O_CREA_PARTICULA) continue;
    const auto old = [&](const Instance* each) { return each->id() < next_id; };
    EXPECT_EQ(std::ranges::count_if(course.list(info.kind), old), 0) << info.name;
  }
  EXPECT_EQ(course.list(Kind::O_CREA_PARTICULA).size(), 1);
  EXPECT_LE(course.list(Kind::O_RESPLANDOR_XD).size(), 13);  // one for each frame of its play
  EXPECT_LE(course.list(Kind::O_FLAMITA_XD).size(), 1);
}

}  // namespace
}  // namespace brinco

/*
 * Has the search play small courses under a Rhythm of {every, offset}, which lets the input change
 * only in frames where frame % every is offset. The checks are on the outcome, the frames of
 * change and the place reached.
 */
#include "tests/support/course.h"
#include "tools/solve/search.h"

namespace brinco {
namespace {

using Outcome = SearchResult::Outcome;

// A row of spikes on the floor, and the level's end behind it.
SearchResult solve_spikes(int spikes, Rhythm rhythm) {
  Course course;
  for (int i = 0; i < spikes; ++i) {
    course.put(Kind::O_PELIGRO_01, {1000 + 50.0 * i, Course::kFloorTop - 50});
  }
  // Twenty times its height, so that a jump does not pass over it.
  course.put(Kind::O_FIN_NIVEL, {1800, 0}, {1, 20});
  return search(course, Course::kRoom, rhythm);
}

TEST(Solver, WinsAtEveryOffsetOnlyIfTheRhythmFitsTheWindow) {
  // Three spikes leave eight frames for the press.
  for (const auto& [every, fair] : {std::pair(8, true), {24, false}}) {
    int wins = 0;
    for (int offset = 0; offset < every; ++offset) {
      const SearchResult result = solve_spikes(3, {every, offset});
      if (result.outcome != Outcome::won) continue;
      ++wins;
      for (const int frame : result.changes) EXPECT_EQ(frame % every, offset) << "every " << every;
    }
    // All 8 offsets must win for 8, while for 24 at least one must fail.
    EXPECT_EQ(wins == every, fair) << "every " << every;
  }
}

TEST(Solver, SaysHowFarItCame) {
  const SearchResult result = solve_spikes(8, {5, 0});
  EXPECT_EQ(result.outcome, Outcome::lost);
  // The spikes start at 1000, 1050 and so on to 1350, so the run ends among them.
  EXPECT_NEAR(result.place.x, 1200, 60);
}

TEST(Solver, RefusesAWayOutOfTheRoom) {
  Course floorless(std::nullopt);
  EXPECT_EQ(search(floorless, Course::kRoom, {10, 0}).outcome, Outcome::way_out);
}

}  // namespace
}  // namespace brinco

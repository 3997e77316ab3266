/*
 * Checks how many game frames fall due as time passes, by simulating the main loop with an
 * invented clock, so no test really waits.
 */
#include "runtime/pace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brinco {
namespace {

using namespace std::chrono_literals;

constexpr Seconds kRun = 200s;

// Plays the main loop against a display; 0 Hz is one that never makes a picture wait.
struct Playback {
  Playback(double hertz, Seconds cost) {
    Seconds now{};
    Pace pace(now);
    for (int turn = 0; now < kRun; ++turn) {
      // Runs through eleven values from 0.05 to 0.55 ms, uneven but the same in each run.
      const Seconds jitter = 0.05ms * (1 + turn * 7 % 11);
      const int due = pace.frames_due(now);
      if (due == 0) {
        shortest_rest = std::min(shortest_rest, pace.rest());
        now += pace.rest() + jitter;
        continue;
      }
      frames += due;
      ++pictures;
      now += cost;
      // Waits for the next refresh: at 50 Hz, work done at 25 ms is shown at 40 ms.
      if (hertz > 0) now = Seconds(std::ceil(now.count() * hertz) / hertz) + jitter;
    }
  }

  int frames = 0;
  int pictures = 0;
  Seconds shortest_rest = kRun;
};

TEST(Pace, KeepsToTheClockOnAnyDisplayWithoutSpinning) {
  for (const double hertz : {0, 30, 50, 75, 120, 144, 240}) {
    for (const Seconds cost : {0.5ms, 10.0ms, 25.0ms}) {
      const Playback playback(hertz, cost);
      EXPECT_NEAR(playback.frames, 60 * kRun.count(), 4)
          << hertz << " Hz, " << cost.count() << " s";
      EXPECT_GT(playback.shortest_rest, 1ms);
    }
  }
}

TEST(Pace, RunsOneFramePerRefreshOnADisplayOfAlmostItsRate) {
  for (const double hertz : {59.89, 59.94, 60.0, 60.11}) {
    const Playback playback(hertz, 3ms);
    // Here the display sets the pace, not the clock: at 59.89 Hz that makes 11978 frames in 200 s
    // instead of 12000.
    EXPECT_NEAR(playback.pictures, hertz * kRun.count(), 2) << hertz;
    EXPECT_LE(playback.frames - playback.pictures, 1) << hertz;
  }
}

TEST(Pace, MakesUpForOnlyFourFramesOfALongDelay) {
  Pace pace(0s);
  EXPECT_EQ(pace.frames_due(0s), 1);
  // Ten seconds would be 600 frames. What exceeds four is dropped, not owed, so the next call at
  // the same time gets none.
  EXPECT_EQ(pace.frames_due(10s), 4);
  EXPECT_EQ(pace.frames_due(10s), 0);
}

}  // namespace
}  // namespace brinco

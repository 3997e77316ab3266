#pragma once

#include <chrono>

#include "runtime/services.h"

namespace brinco {

using Seconds = std::chrono::duration<double>;

// Says how many frames to simulate, so that they keep to the clock on any display. When showing a
// picture waits for a display that is almost as fast as the game, it follows that display instead.
class Pace {
 public:
  static constexpr int kMostAtOnce = 4;  // a longer delay is not made up for

  explicit Pace(Seconds now) : asked_(now) {}

  // With none due, sleep for `rest` and ask again.
  int frames_due(Seconds now);
  Seconds rest() const { return (1 - owed_) * kPeriod; }

 private:
  static constexpr Seconds kPeriod{1.0 / kFramesPerSecond};

  Seconds asked_;
  double owed_ = 1;  // frames
  bool rested_ = true;
};

// How many pictures a second the machine could make if it never waited.
class FrameRateGauge {
 public:
  void add(Seconds cost_of_picture);
  double rate() const { return rate_; }

 private:
  double rate_ = kFramesPerSecond;
  Seconds cost_{};
  int pictures_ = 0;
};

}  // namespace brinco

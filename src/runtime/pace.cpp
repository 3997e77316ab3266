#include "runtime/pace.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brinco {
namespace {

// All in frames.
constexpr double kEarliness = 0.1;  // a frame this nearly due runs now
constexpr double kJitter = 0.15;    // how far a refresh may stray and still count as one frame
constexpr double kDrift = 0.002;    // how much the clock gives way to the display in each

constexpr int kPicturesPerReading = 15;  // slow enough to be read

}  // namespace

int Pace::frames_due(Seconds now) {
  const double passed = (now - std::exchange(asked_, now)) / kPeriod;
  owed_ += passed;
  const double due = std::max(std::floor(owed_ + kEarliness), 0.0);
  owed_ -= due;

  // Left to add up, the display's drift would now and then double a frame or drop one.
  const bool paced_by_display = !rested_ && std::abs(passed - 1) < kJitter;
  if (paced_by_display) owed_ -= std::clamp(owed_, -kDrift, kDrift);
  rested_ = due == 0;
  return static_cast<int>(std::min<double>(due, kMostAtOnce));
}

void FrameRateGauge::add(Seconds cost_of_picture) {
  cost_ += cost_of_picture;
  if (++pictures_ < kPicturesPerReading || cost_ <= Seconds::zero()) return;
  rate_ = std::exchange(pictures_, 0) / std::exchange(cost_, {}).count();
}

}  // namespace brinco

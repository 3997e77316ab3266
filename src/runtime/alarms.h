#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "runtime/archive.h"

namespace brinco {

// An instance's countdowns. They tick at the very start of a frame and ring in its alarm stage, so
// one set to k rings k frames later, whichever stage set it.
class Alarms {
 public:
  static constexpr int kCount = 12;

  void set(int alarm, int frames) {
    frames_left_.at(alarm) = frames;
    running_ |= bit(alarm);
  }

  bool any_running() const { return running_ != 0; }
  bool running(int alarm) const { return (running_ & bit(alarm)) != 0; }

  void tick() {
    if (!any_running()) return;
    for (int& frames : frames_left_) frames -= frames > 0 ? 1 : 0;
  }

  // True once for an alarm that has run out.
  bool ring(int alarm) {
    if (!running(alarm) || frames_left_[alarm] > 0) return false;
    running_ &= ~bit(alarm);
    return true;
  }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(bounded(running_, 0U, bit(kCount) - 1));
    if (any_running()) archive(bounded(frames_left_, 0, std::numeric_limits<int>::max()));
  }

 private:
  static constexpr unsigned bit(int alarm) { return 1U << static_cast<unsigned>(alarm); }

  unsigned running_ = 0;
  std::array<int, kCount> frames_left_{};
};

}  // namespace brinco

#pragma once

#include "runtime/instance.h"

namespace brinco {

// A level object that a player's reaction can disarm for a while. Every portal, orb, pad and
// camera-angle trigger is one.
class Trigger : public Instance {
 public:
  static constexpr int kRearmAlarm = 0;
  static constexpr int kRearmFrames = 30;

  bool armed() const { return !act; }
  void disarm() {
    act = true;
    alarms.set(kRearmAlarm, kRearmFrames);
  }

  void on_alarm(Game&, int alarm) override {
    if (alarm == kRearmAlarm) act = false;
  }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(CEREAL_NVP(act));
  }

 protected:
  bool act = false;  // it has fired
};

// A trigger with no other behaviour.
class AnimatedTrigger : public Trigger {
 public:
  void on_create(Game&) override { animation_speed = kAnimationSpeed; }

 private:
  static constexpr double kAnimationSpeed = 0.7;
};

}  // namespace brinco

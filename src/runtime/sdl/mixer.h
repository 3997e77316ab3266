#pragma once

#include <memory>
#include <set>
#include <vector>

#include "runtime/report.h"
#include "runtime/services.h"
#include "runtime/sounds.h"

namespace brinco::sdl {

// The sound device. It is opened for the first sound, so that it does not delay the first picture;
// if there is none, that is reported once and nothing ever plays. A sound whose file has changed
// since the game started, so that it fails, is reported once and never plays.
class Mixer : public Audio {
 public:
  explicit Mixer(const std::vector<SoundInfo>& sounds);
  ~Mixer() override;

  void play(Sound sound, Repeat repeat) override;
  void stop(Sound sound) override;
  bool is_playing(Sound sound) const override;
  void pause_all() override;
  void resume_all() override;

 private:
  class Device;

  void open_device();
  void leave_out(Sound sound, const AssetError& error);

  const std::vector<SoundInfo>& sounds_;
  bool tried_ = false;
  std::unique_ptr<Device> device_;
  std::set<Sound> left_out_;
};

}  // namespace brinco::sdl

#pragma once

#include <string>
#include <vector>

#include "runtime/services.h"
#include "runtime/sounds.h"

namespace brinco {

// Services that only note what they are asked: "ads init", "ads load", "ads show", "open ADDRESS"
// and "play SOUND".
using CallLog = std::vector<std::string>;

// Keeps track of what would be heard. A sound lasts as long as its file.
class RecordedAudio : public Audio {
 public:
  struct Voice {
    Sound sound;
    bool looped;
    bool paused = false;
    int frames_played = 0;
  };

  RecordedAudio(const std::vector<SoundInfo>& sounds, CallLog& calls)
      : sounds_(sounds), calls_(calls) {}

  void play(Sound sound, Repeat repeat) override;
  void stop(Sound sound) override;
  bool is_playing(Sound sound) const override;
  void pause_all() override;
  void resume_all() override;

  void pass_frame();
  const std::vector<Voice>& voices() const { return voices_; }

 private:
  const std::vector<SoundInfo>& sounds_;
  CallLog& calls_;
  std::vector<Voice> voices_;
};

class RecordedAds : public Ads {
 public:
  explicit RecordedAds(CallLog& calls) : calls_(calls) {}

  void initialise(std::string_view, std::string_view) override { calls_.emplace_back("ads init"); }
  void load_interstitial() override { calls_.emplace_back("ads load"); }
  void show_interstitial() override { calls_.emplace_back("ads show"); }

 private:
  CallLog& calls_;
};

class RecordedDesktop : public Desktop {
 public:
  explicit RecordedDesktop(CallLog& calls) : calls_(calls) {}

  void open_page(std::string_view address) override {
    calls_.push_back("open " + std::string(address));
  }
  void show_cursor(bool shown) override { cursor_shown = shown; }
  double measured_frame_rate() const override { return frame_rate; }

  bool cursor_shown = true;
  double frame_rate = kFramesPerSecond;

 private:
  CallLog& calls_;
};

}  // namespace brinco

#pragma once

#include <filesystem>
#include <string_view>

#include "runtime/ids.h"

namespace brinco {

constexpr int kFramesPerSecond = 60;

// Every service is called for its effect alone: the game goes on whatever it does.
class Service {
 public:
  Service() = default;
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;
};

// Sounds play on across room changes. Starting a song ends any other song.
class Audio : public Service {
 public:
  enum class Repeat { once, looped };

  virtual void play(Sound sound, Repeat repeat) = 0;
  virtual void stop(Sound sound) = 0;
  virtual bool is_playing(Sound sound) const = 0;  // also while it is paused
  virtual void pause_all() = 0;                    // only what is playing now
  virtual void resume_all() = 0;
};

class Ads : public Service {
 public:
  virtual void initialise(std::string_view interstitial_unit, std::string_view application) = 0;
  virtual void load_interstitial() = 0;
  virtual void show_interstitial() = 0;
};

class Desktop : public Service {
 public:
  virtual void open_page(std::string_view address) = 0;
  virtual void show_cursor(bool shown) = 0;
  virtual double measured_frame_rate() const = 0;  // what the machine could reach, per second
};

struct Services {
  Audio& audio;
  Ads& ads;
  Desktop& desktop;
  std::filesystem::path save_folder;
};

}  // namespace brinco

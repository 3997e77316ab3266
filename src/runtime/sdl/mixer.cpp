#include "runtime/sdl/mixer.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>
#include <utility>

#include "runtime/report.h"
#include "runtime/sdl/handles.h"
#include "runtime/sdl/hush.h"

namespace brinco::sdl {
namespace {

constexpr int kSampleRate = 44100;  // that of the files, so that nothing is resampled
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;  // 23 ms
constexpr int kEveryChannel = -1;
constexpr const char* kFailure = "no sound device, so the game is silent";

template <class Decoded>
Decoded* decoded(Decoded* result, const SoundInfo& sound) {
  if (result != nullptr) return result;
  throw AssetError(sound.file, std::string("cannot be decoded: ") + SDL_GetError());
}

int channel_of(Sound effect) { return static_cast<int>(effect); }

}  // namespace

// Streams one song. Each effect is decoded whole, and has a channel to itself.
class Mixer::Device {
 public:
  explicit Device(std::size_t channels) {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) != 0) {
      throw Error(kFailure);
    }
    Mix_AllocateChannels(static_cast<int>(channels));
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    stream_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  void load_effect(Sound effect, const SoundInfo& info) {
    const std::string bytes = read_sound(info);
    effects_[effect].reset(decoded(Mix_LoadWAV_RW(from_memory(bytes), SDL_TRUE), info));
  }

  // Throws AssetError, and then no song plays.
  void play(Sound sound, const SoundInfo& info, int loops) {
    if (!info.song) {
      Mix_PlayChannel(channel_of(sound), effects_.at(sound).get(), loops);
      return;
    }
    if (song_ != sound) open_stream(sound, info);
    Mix_PlayMusic(stream_.get(), loops);
    Mix_ResumeMusic();  // a pause was meant for the song before
    song_stopped_ = false;
  }

  void stop(Sound sound) {
    if (!is_playing(sound)) return;
    if (sound == song_) {
      Mix_HaltMusic();
      song_stopped_ = true;
    } else {
      Mix_HaltChannel(channel_of(sound));
    }
  }

  // The song is streamed from memory, where its pages were checked, and not from a file that could
  // change as it plays.
  void open_stream(Sound song, const SoundInfo& info) {
    stream_.reset();
    song_.reset();
    song_bytes_ = read_sound(info);
    stream_.reset(decoded(Mix_LoadMUS_RW(from_memory(song_bytes_), SDL_TRUE), info));
    song_ = song;
  }

  // Asking the mixer about a song means waiting for its thread, so that comes last.
  bool is_playing(Sound sound) const {
    if (sound == song_) return !song_stopped_ && Mix_PlayingMusic() != 0;
    return effects_.contains(sound) && Mix_Playing(channel_of(sound)) != 0;
  }

 private:
  Subsystem audio_{SDL_INIT_AUDIO, kFailure};
  std::map<Sound, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::optional<Sound> song_;  // its stream stays open, for a restart
  std::string song_bytes_;     // what the stream reads
  Handle<Mix_Music, Mix_FreeMusic> stream_;
  bool song_stopped_ = false;
};

Mixer::Mixer(const std::vector<SoundInfo>& sounds) : sounds_(sounds) {}

Mixer::~Mixer() = default;

void Mixer::play(Sound sound, Repeat repeat) {
  if (!std::exchange(tried_, true)) open_device();
  if (!device_ || left_out_.contains(sound)) return;
  try {
    device_->play(sound, sounds_[index_of(sound)], repeat == Repeat::looped ? -1 : 0);
  } catch (const AssetError& error) {
    leave_out(sound, error);
  }
}

void Mixer::stop(Sound sound) {
  if (device_) device_->stop(sound);
}

bool Mixer::is_playing(Sound sound) const { return device_ && device_->is_playing(sound); }

void Mixer::pause_all() {
  if (!device_) return;
  Mix_PauseMusic();
  Mix_Pause(kEveryChannel);
}

void Mixer::resume_all() {
  if (!device_) return;
  Mix_ResumeMusic();
  Mix_Resume(kEveryChannel);
}

void Mixer::open_device() {
  try {
    const Hush hush;
    device_ = std::make_unique<Device>(sounds_.size());
  } catch (const Error& error) {
    return report(error.what());
  }
  for (std::size_t i = 0; i < sounds_.size(); ++i) {
    if (sounds_[i].song) continue;
    try {
      device_->load_effect(static_cast<Sound>(i), sounds_[i]);
    } catch (const AssetError& error) {
      leave_out(static_cast<Sound>(i), error);
    }
  }
}

void Mixer::leave_out(Sound sound, const AssetError& error) {
  report(error.what());
  left_out_.insert(sound);
}

}  // namespace brinco::sdl

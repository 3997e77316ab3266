/*
 * Stands in for real sound with a list of voices, which play and stop edit and pass_frame ages by
 * one game frame at a time.
 */
#include "tools/support/recorded_services.h"

namespace brinco {

void RecordedAudio::play(Sound sound, Repeat repeat) {
  const SoundInfo& info = sounds_[index_of(sound)];
  calls_.push_back("play " + info.name);
  // Playing a sound again restarts it, and a new song ends whichever song was on.
  std::erase_if(voices_, [&](const Voice& voice) {
    return voice.sound == sound || (info.song && sounds_[index_of(voice.sound)].song);
  });
  voices_.push_back({sound, repeat == Repeat::looped});
}

void RecordedAudio::stop(Sound sound) {
  std::erase_if(voices_, [=](const Voice& voice) { return voice.sound == sound; });
}

bool RecordedAudio::is_playing(Sound sound) const {
  // A paused voice still counts as playing.
  return std::ranges::count(voices_, sound, &Voice::sound) > 0;
}

void RecordedAudio::pause_all() {
  for (Voice& voice : voices_) voice.paused = true;
}

void RecordedAudio::resume_all() {
  for (Voice& voice : voices_) voice.paused = false;
}

void RecordedAudio::pass_frame() {
  for (Voice& voice : voices_) voice.frames_played += voice.paused ? 0 : 1;
  std::erase_if(voices_, [&](const Voice& voice) {
    const double frames = sounds_[index_of(voice.sound)].seconds * kFramesPerSecond;
    // A sound 30 frames long is dropped on its 31st unpaused frame; a looped one stays until
    // stopped or replaced.
    return !voice.looped && voice.frames_played > frames;
  });
}

}  // namespace brinco

/*
 * Decides which song is heard. stop_music and keep_looping both rest on one helper that silences
 * the known songs, and keep_looping starts a song only if it is not playing, so it can be called
 * every frame. The level music chooses once, when it is made, while the menu music follows the
 * sound setting at every step.
 */
#include "core/music.h"

#include "core/core.h"
#include "core/levels.h"

namespace brinco {
namespace {

// Only the menu song and the practice track can be spared; the level songs stop whatever is
// passed. With nullopt no song matches, so those two stop as well.
void stop_music_except(Audio& audio, std::optional<Sound> spared) {
  for (const Level& level : kLevels) audio.stop(level.song);
  for (const Sound song : {Sound::Menu_SC, Sound::PRACTICE}) {
    if (song != spared) audio.stop(song);
  }
}

// Made at the start of every run.
class LevelMusic : public Instance {
 public:
  void on_create(Game& game) override {
    const State& state = game.state;
    if (state.sound_off()) stop_music(game.audio);
    if (!state.sound_on()) return;
    if (state.practixd) return keep_looping(game.audio, Sound::PRACTICE);

    stop_music(game.audio);
    for (const Level& level : kLevels) {
      // Played once, not looped. A number that matches no level starts no song.
      if (level.number == state.muspace) game.audio.play(level.song, Audio::Repeat::once);
    }
  }
};

class MenuMusic : public Instance {
 public:
  void on_create(Game& game) override {
    stop_music_except(game.audio, Sound::Menu_SC);
    // stop_music_except does not cover this song, so it has to be stopped separately.
    game.audio.stop(Sound::M_SCARY_HOUR);
    game.desktop.show_cursor(true);
  }
  void on_step(Game& game) override {
    if (game.state.sound_on()) keep_looping(game.audio, Sound::Menu_SC);
    if (game.state.sound_off()) stop_music(game.audio);
  }
};

// Keeps its room silent, and completes the level when it is removed.
class MusicSilencer : public Instance {
 public:
  void on_step(Game& game) override {
    game.world.destroy_all(Kind::O_MUSICA_DARKNESS);
    stop_music(game.audio);
    game.audio.stop(Sound::M_SCARY_HOUR);
  }
  void on_destroy(Game& game) override {
    // Completion reads practixd when it is created, so the flag is cleared only after this.
    game.world.create(Kind::O_GG, position);
    game.state.practixd = false;
  }
};

}  // namespace

void stop_music(Audio& audio) { stop_music_except(audio, std::nullopt); }

void keep_looping(Audio& audio, Sound song) {
  stop_music_except(audio, song);
  if (!audio.is_playing(song)) audio.play(song, Audio::Repeat::looped);
}

void register_music(Registry& registry) {
  registry.add<LevelMusic>(Kind::O_MUSICA_DARKNESS);
  registry.add<MenuMusic>(Kind::O_MUSICA_MENUS);
  registry.add<MusicSilencer>(Kind::O_MUSICA_PRACTICA);
}

}  // namespace brinco

// The two ways in which a run ends.

#include "core/core.h"
#include "core/music.h"
#include "core/practice.h"
#include "core/profile.h"

namespace brinco {
namespace {

// Stops the run and restarts the room after 60 frames, which is one second of play. In practice
// mode on_create goes back to the checkpoint instead, before the alarm is set, so that death has
// no restart, sound or advertisement count.
class Death : public Instance {
 public:
  void on_create(Game& game) override {
    if (game.state.practixd) return return_to_checkpoint(game);

    alarms.set(0, kRestartFrames);
    animation_speed = kAnimationSpeed;
    stop_music(game.audio);
    game.state.velocidad = 0;
    game.world.set_background_speed(0);
    for (const Kind kind : {Kind::O_FLAMITA_XD, Kind::O_CUBE_PRIMARIO, Kind::O_GG}) {
      game.world.destroy_all(kind);
    }
    count_toward_advertisement(game);
    if (game.state.sound_on()) {
      game.audio.play(Sound::SOUND_MUERTE, Audio::Repeat::once);
    } else {
      game.audio.stop(Sound::SOUND_MUERTE);
    }
  }

  void on_alarm(Game& game, int) override { game.world.restart_room(); }
  void on_animation_end(Game&) override { show(Sprite::S_VACIO, 0, 0); }

 private:
  static constexpr int kRestartFrames = 60;
  static constexpr double kAnimationSpeed = 0.3;
  static constexpr int kDeathsPerAd = 4;

  static void count_toward_advertisement(Game& game) {
    // The comparison uses the count before this death is added. After an ad the count is
    // kFirstAdDeath - 4, so three deaths pass, and the fourth finds kFirstAdDeath - 1 and asks for
    // the next ad.
    if (game.state.admob++ < State::kFirstAdDeath - 1) return;
    request_interstitial(game.ads);
    game.state.admob = State::kFirstAdDeath - kDeathsPerAd;
  }
};

class Completion : public Instance {
 public:
  void on_create(Game& game) override {
    alarms.set(0, kLeavingFrames);
    State& state = game.state;
    // The level number indexes winner below, so it has to lie within the cards first. A practice
    // run records no win, but still leaves for the menu, because the alarm is already set.
    if (state.practixd || !is_one_of(state.muspace, 1, State::kCards)) return;
    state.pasado = state.muspace;
    state.winner[state.muspace] = 1;
    save_profile(game, {&state.winner[state.muspace]});
  }

  void on_alarm(Game& game, int) override {
    game.ads.show_interstitial();
    game.ads.load_interstitial();
    game.world.go_to(Room::O_MENU_LEVELS);
  }

 private:
  static constexpr int kLeavingFrames = 105;
};

}  // namespace

void register_endings(Registry& registry) {
  registry.add<Death>(Kind::O_MUERTE_01);
  registry.add<Completion>(Kind::O_GG);
}

}  // namespace brinco

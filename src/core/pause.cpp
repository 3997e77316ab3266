// The pause button and its overlay. The frame loop runs on: pausing only deactivates the gameplay.

#include "core/core.h"
#include "core/music.h"
#include "core/practice.h"
#include "core/touch.h"

namespace brinco {
namespace {

constexpr Kind kFrozenKinds[] = {
    Kind::object294,          Kind::O_VIEW_1,          Kind::O_CAMERA_NEW,
    Kind::O_TILES_FONDOS,     Kind::O_TILES_TEMATICOS, Kind::O_RESPLANDOR_XD,
    Kind::O_FLAMITA_XD,       Kind::O_WAVE_LINE,       Kind::O_CONTROL_PLAYERS_ALV_XD,
    Kind::P_SPIDER_NORMAL,    Kind::P_ROBOT_NORMAL,    Kind::P_VOIDER_NORMAL,
    Kind::P_SWING_NORMAL,     Kind::O_MUERTE_01,       Kind::TELEPORT_SYSTEM,
    Kind::TELEPORT_SYSTEM_02,
};
constexpr Kind kOverlayKinds[] = {Kind::P_CAPA_XD, Kind::P_PLAY, Kind::P_MENU, Kind::P_RESET,
                                  Kind::P_PRATICE};

constexpr double kPressedScale = 1.1;
constexpr int kCheckpointDelay = 5;  // frames after resuming in practice mode

// Such a death takes only a frame, and goes back to the checkpoint when that frame ends.
bool dying_in_practice(const Game& game) {
  return game.state.practixd && game.world.exists(Kind::O_MUERTE_01);
}

// The run is over, and its death sound with it; nothing else may stay paused.
void abandon_paused_sounds(Audio& audio) {
  audio.stop(Sound::SOUND_MUERTE);
  audio.resume_all();
}

// Stands at a point of the GUI layer, and swells while it is touched.
class OverlayButton : public Instance {
 public:
  explicit OverlayButton(Vec2 place) : place_(place) {}

  void on_create(Game&) override { position = place_; }
  void on_pointer_held(Game&) override { set_scale(kPressedScale); }
  void on_pointer_leave(Game&) override { set_scale(1); }
  void on_global_pointer_released(Game&) override { set_scale(1); }

 private:
  Vec2 place_;
};

class PauseButton : public OverlayButton {
 public:
  using OverlayButton::OverlayButton;

  void on_create(Game& game) override {
    OverlayButton::on_create(game);
    game.state.pause = false;
  }
  void on_pointer_pressed(Game& game) override { open_overlay(game); }
  void on_key_released(Game& game, Key key) override {
    if (goes_back(key)) open_overlay(game);
  }

 private:
  static void open_overlay(Game& game) {
    request_interstitial(game.ads);
    if (game.state.pause) return;
    game.state.pause = true;
    // Or a checkpoint just short of a wall would sweep away every attempt to pause.
    if (dying_in_practice(game)) game.world.stay();
    for (const Kind kind : kFrozenKinds) game.world.deactivate(kind);
    for (const Kind kind : kOverlayKinds) game.world.create(kind);
    game.audio.pause_all();
  }
};

class Backdrop : public Instance {
 public:
  void on_step(Game& game) override { game.desktop.show_cursor(true); }
  void on_room_end(Game& game) override { abandon_paused_sounds(game.audio); }
};

class ResumeButton : public OverlayButton {
 public:
  using OverlayButton::OverlayButton;

  void on_pointer_released(Game&) override { alarms.set(0, 1); }
  void on_key_released(Game&, Key key) override {
    if (key != Key::space) return;
    set_scale(kPressedScale);
    alarms.set(0, 1);
  }

  void on_alarm(Game& game, int) override {
    game.state.pause = false;
    game.world.activate_all();
    game.audio.resume_all();
    game.input.repeat_release();  // the player slept through any release during the pause
    if (dying_in_practice(game)) return_to_checkpoint(game);
    if (game.state.practixd) {
      game.world.each(Kind::O_PLAYER_01,
                      [](Instance& cube) { cube.alarms.set(kCheckpointAlarm, kCheckpointDelay); });
    }
    for (const Kind kind : kOverlayKinds) game.world.destroy_all(kind);
  }
};

class LeaveButton : public OverlayButton {
 public:
  using OverlayButton::OverlayButton;

  void on_pointer_pressed(Game& game) override { request_interstitial(game.ads); }
  void on_pointer_released(Game& game) override { leave(game); }
  void on_key_released(Game& game, Key key) override {
    if (goes_back(key)) leave(game);
  }

 private:
  static void leave(Game& game) {
    request_interstitial(game.ads);
    game.world.go_to(Room::O_MENU_LEVELS);
  }
};

class RestartButton : public OverlayButton {
 public:
  using OverlayButton::OverlayButton;

  void on_pointer_released(Game&) override { alarms.set(0, 1); }
  void on_alarm(Game& game, int) override {
    abandon_paused_sounds(game.audio);
    if (game.state.practixd) return return_to_checkpoint(game);
    game.world.restart_room();
  }
};

class PracticeButton : public OverlayButton {
 public:
  using OverlayButton::OverlayButton;

  void on_step(Game& game) override { show(sprite, game.state.practixd ? 1 : 0, 0); }
  void on_pointer_released(Game& game) override {
    game.state.practixd = !game.state.practixd;
    if (game.state.practixd && !game.state.sound_off()) keep_looping(game.audio, Sound::PRACTICE);
    game.world.restart_room();
  }
};

}  // namespace

void register_pause(Registry& registry) {
  registry.add<PauseButton>(Kind::O_PAUSE, Vec2{860, 29});
  registry.add<Backdrop>(Kind::P_CAPA_XD);
  registry.add<PracticeButton>(Kind::P_PRATICE, Vec2{111, 250});
  registry.add<ResumeButton>(Kind::P_PLAY, Vec2{333, 350});
  registry.add<LeaveButton>(Kind::P_MENU, Vec2{575, 350});
  registry.add<RestartButton>(Kind::P_RESET, Vec2{775, 250});
}

}  // namespace brinco

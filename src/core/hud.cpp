// What lies over a level: the loading cover, the progress bar and the frame-rate meter.

#include "core/core.h"
#include "core/pacer.h"

namespace brinco {
namespace {

// Hides the room behind a blackened, hugely stretched sprite at the room's origin. It goes once
// state.ya is true, which the pacer sets as it builds the level.
class LoadingCover : public Instance {
 public:
  void on_create(Game&) override {
    blend = kBlack;
    animation_speed = 0;
  }
  void on_room_start(Game&) override {
    position = {};
    scale = kScale;
  }
  void on_step(Game& game) override {
    if (game.state.ya) game.world.destroy(*this);
  }

 private:
  static constexpr Vec2 kScale{10000, 100};
};

// Takes its x from the pacer and turns that into a share of the room's width. In a menu room it
// removes itself as soon as it is made.
class ProgressBar : public Instance {
 public:
  void on_create(Game& game) override {
    if (game.state.juego == RoomType::menu) game.world.destroy(*this);
  }

  void on_step(Game& game) override {
    // Without a pacer, as during the pause, the last progress stays on show.
    if (find_pacer(game.world) == nullptr) return;
    keep_pace(game.world, *this);
    // At x 3000 in a room 12000 wide this gives 25. The clamp keeps the value within the bounds
    // that serialize states, even when the pacer is past an edge of the room.
    progreso = std::clamp(kWhole * position.x / game.world.room_size().x, 0.0, kWhole);
  }

  void on_draw_gui(Game&, Canvas& canvas) override {
    canvas.gauge(kGauge, progreso, kCyan);
    canvas.draw({.sprite = Sprite::SB____S_BARRA_VACIA, .position = kFrameCorner});
    // Rounded to the nearest whole number, so 99.5 already reads 100%.
    canvas.text(std::to_string(std::lround(progreso)) + "%", kTextCorner, Align::left);
  }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(bounded(CEREAL_NVP(progreso), 0.0, kWhole));
  }

 private:
  static constexpr Rect kGauge{282, 13, 600, 25};
  static constexpr Vec2 kFrameCorner{279.8, 8.5};
  static constexpr Vec2 kTextCorner{614, 4};
  static constexpr double kWhole = 100;  // percent

  double progreso = 0;  // percent of the room's width
};

// Shows the current frame rate and, below it, the lowest one seen. The first 60 frames do not
// count toward the lowest, so a slow start cannot spoil it; until then that figure reads 3000.
class FrameRateMeter : public Instance {
 public:
  void on_create(Game&) override { alarms.set(0, kSettlingFrames); }
  void on_alarm(Game&, int) override { activar = true; }

  void on_step(Game& game) override {
    if (const Instance* pacer = find_pacer(game.world)) position.x = pacer->position.x - kLag;
    if (activar) minfps = std::min(minfps, game.desktop.measured_frame_rate());
  }

  void on_draw_gui(Game& game, Canvas& canvas) override {
    const double rate = game.desktop.measured_frame_rate();
    canvas.text(std::to_string(std::lround(rate)), kRateReadOut, Align::centre);
    canvas.text(std::to_string(std::lround(minfps)), kLowestReadOut, Align::centre);
  }

  template <class Archive>
  void serialize(Archive& archive) {
    // The starting value serves as the upper bound, since minfps can only fall from there.
    archive(bounded(CEREAL_NVP(minfps), 0.0, kUnmeasured), CEREAL_NVP(activar));
  }

 private:
  static constexpr int kSettlingFrames = 60;
  static constexpr double kLag = 150;  // px behind the pacer, where culling does not reach
  static constexpr Vec2 kRateReadOut{48, 72};
  static constexpr Vec2 kLowestReadOut{48, 96};

  static constexpr double kUnmeasured = 3000;  // frames a second, above any rate measured

  double minfps = kUnmeasured;  // the lowest rate seen
  bool activar = false;         // it has settled, and low rates count
};

}  // namespace

void register_hud(Registry& registry) {
  registry.add<LoadingCover>(Kind::Carga_Especial);
  registry.add<ProgressBar>(Kind::O_BARRA_UNI);
  registry.add<FrameRateMeter>(Kind::FPS_MEDIDOR);
}

}  // namespace brinco

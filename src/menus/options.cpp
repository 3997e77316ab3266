// The sound and graphics options.

#include "core/profile.h"
#include "menus/menus.h"
#include "menus/widgets.h"

namespace brinco {
namespace {

constexpr Vec2 kPanelPoint{960, 650};
constexpr int kSaveAlarm = 0;
constexpr int kSaveFrames = 5;

struct Option {
  Kind toggle;
  double State::*value;
  int frame_at_0;  // of the options sheet, whose even frames show a feature switched on
  int frame_at_1;
};

constexpr Option kOptions[] = {
    {Kind::O_QUADRIX_DECO, &State::zarn, 0, 1},
    {Kind::O_FANTASY_DECO, &State::fantasy, 2, 3},
    {Kind::O_PARTICLES_DECO, &State::particulitas, 5, 4},
    {Kind::O_LOW_DETAIL_DECO, &State::pobre, 6, 7},
    {Kind::O_RTX_DECO, &State::rtx, 8, 9},
    {Kind::O_SOUNDS_DECO, &State::sonido, 10, 11},
};

// A value from a damaged profile counts as 0, so that a tap mends it.
class Toggle : public Instance {
 public:
  explicit Toggle(const Option& option) : option_(option) {}

  void on_pointer_released(Game& game) override {
    game.state.*option_.value = is_set(game.state) ? 0 : 1;
  }
  void on_step(Game& game) override {
    set_frame(is_set(game.state) ? option_.frame_at_1 : option_.frame_at_0);
  }

 private:
  bool is_set(const State& state) const { return state.*option_.value == 1; }

  Option option_;
};

// Lies under all the toggles, so it feels each tap on them, and saves soon after the last.
class OptionsPanel : public Pinned {
 public:
  OptionsPanel() : Pinned(kPanelPoint) {}

  void on_pointer_released(Game&) override { alarms.set(kSaveAlarm, kSaveFrames); }
  void on_alarm(Game& game, int /*alarm*/) override { save(game); }
  void on_room_end(Game& game) override {
    if (alarms.running(kSaveAlarm)) save(game);
  }

 private:
  static void save(Game& game) {
    const State& s = game.state;
    save_profile(game, {&s.sonido, &s.pobre, &s.particulitas, &s.fantasy, &s.zarn, &s.rtx});
  }
};

}  // namespace

void register_options(Registry& registry) {
  for (const Option& option : kOptions) registry.add<Toggle>(option.toggle, option);
  registry.add<OptionsPanel>(Kind::O_FONDO_GRAPHICS);
  registry.add<PulsingHeading>(Kind::O_DECO_GRAFICOS);
}

}  // namespace brinco

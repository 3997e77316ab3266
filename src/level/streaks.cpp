// The streaks that a speed portal sends across the screen, and the marker that they start from.

#include "core/pacer.h"
#include "level/level.h"
#include "level/palette.h"

namespace brinco {
namespace {

struct SpeedColour {
  double level;
  Colour colour;
};
constexpr Colour kIndigo{58, 0, 117};
constexpr SpeedColour kSpeedColours[] = {{0, kIndigo}, {0.25, kOrange}, {0.5, kYellow},
                                         {1, kCyan},   {2, kLime},      {3, kMagenta},
                                         {4, kRed},    {5, kViolet}};

// In px. Most streaks pass well above or below the player, where they hide nothing.
constexpr double kSidewaysScatter[] = {15, 50, 105, 120, 125, -15, -50, -105, -120, -100};
constexpr double kUprightScatter[] = {55,  110,  115,  120,  125,  130,  135,  140,  145,  150,
                                      -15, -110, -115, -120, -125, -130, -135, -140, -145, -150};

class Streak : public Instance {
 public:
  void on_create(Game& game) override {
    const State& state = game.state;
    if (state.particles_off()) return game.world.destroy(*this);
    position += {game.random.pick(kSidewaysScatter), game.random.pick(kUprightScatter)};

    const auto* row = std::ranges::find(kSpeedColours, state.velocidad, &SpeedColour::level);
    if (row == std::end(kSpeedColours)) return;
    blend = row->colour;
    velocity.x = -kSpeed * state.forward();
  }

  void on_animation_end(Game& game) override { game.world.destroy(*this); }

 private:
  static constexpr double kSpeed = 4;  // px per frame, against the run
};

class StreakMarker : public Instance {
 public:
  void on_step(Game& game) override {
    const Instance* pacer = find_pacer(game.world);
    if (pacer != nullptr) position = pacer->position + Vec2{kLead * game.state.forward(), 0};
  }

 private:
  static constexpr double kLead = 600;  // px: about at the view's leading edge
};

}  // namespace

void register_streaks(Registry& registry) {
  registry.add<Streak>(Kind::O_PARTICULA_VELOCIDAD);
  registry.add<StreakMarker>(Kind::O_CREA_PARTICULA);
}

}  // namespace brinco

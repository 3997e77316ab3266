#include "core/pacer.h"
#include "core/theme.h"
#include "level/level.h"

namespace brinco {
namespace {

// Degrees, in normal gravity.
constexpr double kStraightUp = 90;
constexpr double kRisingRight = 45;
constexpr double kRisingLeft = -225;
constexpr double kStraightLeft = 180;

// The way a hold orb carries the player; nothing once it has let go.
std::optional<double> flight_angle(const State& state) {
  if (state.velocidad == 0) return kStraightUp * state.gravedad;
  const bool rightward = state.dimension == Direction::right;
  switch (state.modo.flight) {
    case Flight::rising:
      return (rightward ? kRisingRight : kRisingLeft) * state.gravedad;
    case Flight::straight:
      return rightward ? 0 : kStraightLeft;
    case Flight::normal:
      break;
  }
  return std::nullopt;
}

// Burns behind a player that a hold orb carries. The player keeps it at its height.
class BoostFlame : public Instance {
 public:
  void on_create(Game& game) override {
    if (game.state.particles_off()) return game.world.destroy(*this);
    take_theme_colour(game.state, *this);
  }

  void on_step(Game& game) override {
    const std::optional<double> course = flight_angle(game.state);
    if (!course) return game.world.destroy(*this);
    angle = *course;
    take_theme_colour(game.state, *this);
    keep_pace(game.world, *this);
  }
};

}  // namespace

void register_flame(Registry& registry) { registry.add<BoostFlame>(Kind::O_FLAMITA_XD); }

}  // namespace brinco

/*
 * Supplies the vertical physics, deaths, landings and trails that runners share. A landing runs
 * through come_to_rest(), which keeps the pace and then has close_gap() shut the last pixels to
 * the block. Gravity and the direction of the run come from the shared game state, so the same
 * moves serve both signs.
 */
#include "player/runner.h"

#include "core/pacer.h"

namespace brinco {
namespace {

// How far a landing moves to meet the block; px.
constexpr double kDownwardReach = 2;
constexpr double kReachAlongMotion = 5;

constexpr double kTrailSpread = 10;  // px above and below

}  // namespace

void Runner::die(Game& game) {
  // Several tests may kill the runner in one frame; only the first leaves a death effect.
  if (destroyed()) return;
  game.world.destroy(*this);
  game.world.create(Kind::O_MUERTE_01, position);
}

void Runner::die_against(Game& game, Kind block, double reach) {
  if (game.world.meets(*this, block, {reach * game.state.forward(), 0})) die(game);
}

void Runner::fall_if_airborne(const Game& game) {
  if (airborne(game)) gravity.y = kGravity * game.state.gravedad;
}

void Runner::come_to_rest(Game& game) {
  keep_pace(game.world, *this);
  close_gap(game, kReachAlongMotion);
}

// Landing also ends any flight begun by a hold orb. The vertical speed is cleared last because the
// second move still needs it for its direction.
void Runner::close_gap(Game& game, double reach_along_motion) {
  game.state.modo = {.flight = Flight::normal, .landed = true};
  if (velocity.y > 0) game.world.move_to_contact(*this, {0, 1}, kDownwardReach);
  game.world.move_to_contact(*this, velocity, reach_along_motion);
  velocity.y = 0;
}

// The sizes are matched exactly, so any value but the three constants leaves the scale as it was.
// Normal, 0.5, becomes 0.45.
void Runner::use_tight_mask() {
  constexpr double kSmallScale = 0.22;
  constexpr double kNormalScale = 0.45;
  constexpr double kLargeScale = 0.7;
  if (tamano == kSmall) set_scale(kSmallScale);
  if (tamano == kNormalSize) set_scale(kNormalScale);
  if (tamano == kLarge) set_scale(kLargeScale);
}

void Runner::carry_flame(const World& world) const {
  world.each(Kind::O_FLAMITA_XD, [this](Instance& flame) { flame.position = position; });
}

void Runner::leave_trail(Game& game, int cap) const {
  leave_square(game, Kind::o_cuadrado_blanco_2, cap);
  leave_square(game, Kind::o_cuadrado_blanco_xddd, cap);
}

void Runner::leave_square(Game& game, Kind square, int cap) const {
  // The cap counts one kind of square, so a cap of 4 allows 4 of each colour.
  if (game.world.count(square) >= cap) return;
  game.world.create(square, position + Vec2{0, kTrailSpread * game.random.integer(-1, 1)});
}

}  // namespace brinco

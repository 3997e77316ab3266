#include "player/player.h"

#include "core/pacer.h"
#include "core/practice.h"
#include "player/reactions.h"

namespace brinco {
namespace {

constexpr Kind kIconKinds[] = {
    Kind::O_CUBE_PRIMARIO, Kind::O_NAVE_PRIMARIO,  Kind::O_UFO_PRIMARIO,   Kind::O_GRAVITY_PRIMARIO,
    Kind::O_WAVE_PRIMARIO, Kind::O_ROBOT_PRIMARIO, Kind::O_ARANA_PRIMARIO, Kind::O_SWING_PRIMARIO,
};

constexpr double kMirrorRate = 0.06;  // of the picture's width, per frame
// The easing stops once past an end, by up to a step: a view, or a checkpoint, refuses any more.
static_assert(kMirrorRate < View::kLongestMirrorStep);

// An icon that lands less than this far from a quarter turn snaps to it; degrees.
constexpr double kSnapBelow = 45;
constexpr double kSnapAbove = 44;

}  // namespace

void Player::on_create(Game& game) {
  game.state.xang = 0;
  replace_icons(game.world);
  use_tight_mask();
}

void Player::on_destroy(Game& game) {
  reapply_pace(game.world);
  game.world.destroy_all(Kind::O_FLAMITA_XD);
  game.world.destroy_all(mode_.icon);
}

void Player::on_alarm(Game& game, int alarm) {
  if (alarm == kCheckpointAlarm) drop_checkpoint(game, position);
}

void Player::on_outside_room(Game& game) { game.world.create(Kind::O_GG, position); }

void Player::on_collision(Game& game, Kind touched, Instance& other) {
  reactions().react(touched, {game, *this, other});
}

// The view keeps the factor, so the picture stays as it is while there is no player.
void Player::on_draw_begin(Game& game) {
  State& state = game.state;
  if (state.flip && above(state.xxx, -1)) state.xxx -= kMirrorRate;
  if (!state.flip && below(state.xxx, 1)) state.xxx += kMirrorRate;
  game.world.view().mirror = state.xxx;
}

void Player::land(Game& game, Kind block) {
  wrap_icon_angle(game.state);
  come_to_rest(game);
  // Any other angle is brought into the snapping range, or past the wrap, for the next frame.
  if (!snap_icon_angle(game.state)) game.state.xang -= kFullTurn;
  if (block == Kind::O_BLOQUE_SOLIDO) die_against(game, block, kFarReach);
}

void Player::replace_icons(World& world) const {
  for (const Kind icon : kIconKinds) world.destroy_all(icon);
  world.create(mode_.icon, position);
}

Instance& Player::ensure_icon(World& world) const {
  Instance* icon = world.first(mode_.icon);
  return icon != nullptr ? *icon : world.create(mode_.icon, position);
}

void Player::leave_trail(Game& game) const {
  const bool wanted = mode_.family.plain ? game.state.full_detail() : game.state.particles_on();
  if (wanted) Runner::leave_trail(game, mode_.trail_cap);
}

void Player::wrap_icon_angle(State& state) {
  if (std::abs(state.xang) > kFullTurn) state.xang = 0;
}

bool Player::snap_icon_angle(State& state) {
  for (const double quarter : {-90.0, -180.0, -270.0}) {
    if (quarter - kSnapBelow < state.xang && state.xang < quarter + kSnapAbove) {
      state.xang = quarter;
      return true;
    }
  }
  return false;
}

std::vector<Kind> touchable_kinds() { return reactions().kinds(); }

}  // namespace brinco

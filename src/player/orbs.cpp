// Orbs act only while a touch is held.

#include "core/pacer.h"
#include "core/special_cubes.h"
#include "core/touch.h"
#include "player/reactions.h"

namespace brinco {
namespace {

// One row holds all that sets an orb apart, and fire() and use_orb() read it. An empty `turns`
// leaves the direction of the run alone.
struct Orb {
  Kind kind;
  double impulse;  // px per frame, away from the floor as it was
  bool flips_gravity = false;
  std::optional<Direction> turns{};
  // Three turns, of which the family's orb_turn member pointer picks one in fire().
  PerFamily<Turn> icon{};
  bool bursts = true;

  // True for the 10, 15 and 23 orbs. The downward one fails on its impulse of -25.
  bool only_jumps() const { return impulse > 0 && !flips_gravity && !turns; }
};

using enum Turn;

// clang-format off
constexpr Orb kOrbs[] = {
    {.kind = Kind::O_ORBE_SALTO_10, .impulse = 10},
    {.kind = Kind::O_ORBE_SALTO_15, .impulse = 15},
    {.kind = Kind::O_ORBE_SALTO_23, .impulse = 23},
    {.kind = Kind::O_ORBE_SALTO_21_IZQUIERDA, .impulse = 21, .turns = Direction::left},
    {.kind = Kind::O_ORBE_SALTO_21_DERECHA, .impulse = 21, .turns = Direction::right},
    {.kind = Kind::O_ORBE_BAJADA_25, .impulse = -25, .icon = {upright, none, none}},
    {.kind = Kind::O_ORBE_GRAVEDAD_25, .impulse = 25, .flips_gravity = true,
     .icon = {upright, none, none}, .bursts = false},
    {.kind = Kind::O_ORBE_GRAVEDAD_3, .impulse = 3, .flips_gravity = true,
     .icon = {upright, negate_by_touch, negate}},
    {.kind = Kind::O_ORBE_GRAVEDAD_15, .impulse = -15, .flips_gravity = true,
     .icon = {upside_down, reflect, reflect}},
    {.kind = Kind::O_ORBE_GRAVEDAD_15_IZQUIERDA, .impulse = -15, .flips_gravity = true,
     .turns = Direction::left, .icon = {upright, negate, negate}},
    {.kind = Kind::O_ORBE_GRAVEDAD_15_DERECHA, .impulse = -15, .flips_gravity = true,
     .turns = Direction::right, .icon = {upright, negate, negate}},
};
// clang-format on

// These carry the player until the touch is released or it lands. They are never disarmed.
struct HoldOrb {
  Kind kind;
  Flight flight;
};

constexpr HoldOrb kHoldOrbs[] = {
    {Kind::O_ORBE_SUBIDA, Flight::rising},
    {Kind::O_ORBE_RECTO, Flight::straight},
};

constexpr std::array kPoses{8, 45, 11, 113};  // frames of the fourth special cube

void fire(const Contact& contact, const Orb& orb) {
  State& state = contact.game.state;
  if (orb.bursts) contact.burst();
  contact.glow();
  contact.game.world.create(Kind::O_ONDA, contact.object.position);

  // The launch and the icon's turn come before the flip, since launch() reads gravedad and so does
  // the upside_down turn. With gravedad at 1, an impulse of 25 gives a velocity.y of -25, upward,
  // and only then does gravity become -1. Flipped first, the same orb would throw the player down.
  contact.launch(orb.impulse);
  contact.turn_icon(orb.icon.*contact.family().orb_turn);
  if (orb.flips_gravity) state.gravedad = -state.gravedad;
  if (orb.turns) state.dimension = *orb.turns;
}

void use_orb(const Contact& contact, const Orb& orb) {
  if (!touch_held(contact.game.input)) return;
  // Runs on each held frame of contact, even with the orb disarmed, and before fire() changes the
  // direction.
  if (orb.turns) reapply_pace(contact.game.world);

  const bool armed = contact.trigger().armed();
  if (armed) fire(contact, orb);
  // In some families a plain jump orb is disarmed again on each held frame of contact, though it
  // did not fire.
  if (armed || (orb.only_jumps() && contact.family().jump_orbs_rest_until_let_go)) {
    contact.trigger().disarm();
  }
}

// Does nothing unless the fourth special cube is chosen. It is called on each held frame, so the
// pose is picked afresh each time.
void strike_pose(Game& game) {
  if (special_cube(game.state.cubosnew) != Sprite::S_CUBO_ESPECIAL_04) return;
  game.world.each(Kind::O_CUBE_PRIMARIO, [&](Instance& icon) {
    icon.show(Sprite::S_CUBO_ESPECIAL_04, game.random.pick(kPoses), 0);
  });
}

void use_hold_orb(const Contact& contact, const HoldOrb& orb) {
  Game& game = contact.game;
  World& world = game.world;
  if (!touch_held(game.input)) return;
  game.state.modo.flight = orb.flight;
  if (!contact.family().plain) strike_pose(game);

  // Under reversed gravity some families show the straight orb's wave and flame only while a cube
  // player exists, with the wave at the player and not at the orb. The flight is already set by
  // then, so the early return skips only the effects.
  const bool needs_cube = orb.flight == Flight::straight && game.state.gravedad < 0 &&
                          contact.family().reversed_straight_orb_needs_cube;
  if (needs_cube && !world.exists(Kind::O_PLAYER_01)) return;
  world.create(Kind::O_ONDA, needs_cube ? contact.player.position : contact.object.position);
  // One flame at most, as the contact repeats each frame; carry_flame() moves it and the player's
  // destruction removes it.
  if (!world.exists(Kind::O_FLAMITA_XD)) world.create(Kind::O_FLAMITA_XD, contact.player.position);
}

}  // namespace

// The stored reactions refer to the table rows, so both tables must stay at namespace scope.
void add_orbs(Reactions& reactions) {
  reactions.add(kOrbs, use_orb);
  reactions.add(kHoldOrbs, use_hold_orb);
}

}  // namespace brinco

// Pads act on every frame of contact, touch or no touch, unless they rest.

#include "core/pacer.h"
#include "player/reactions.h"

namespace brinco {
namespace {

struct Pad {
  Kind kind;
  double impulse;  // px per frame, away from the floor as it was
  bool flips_gravity = false;
  std::optional<Direction> turns{};
  Turn icon = Turn::none;
  bool rests = false;  // is disarmed by every family, not only by some
  bool quiet = false;  // shows no glow to a plain player
};

constexpr Pad kPads[] = {
    {.kind = Kind::O_PAD_SALTO_15, .impulse = 15},
    {.kind = Kind::O_PAD_SALTO_23, .impulse = 23},
    {.kind = Kind::O_PAD_SALTO_30, .impulse = 30},
    {.kind = Kind::O_PAD_SALTO_25, .impulse = 25, .icon = Turn::upright, .quiet = true},
    {.kind = Kind::O_PAD_BAJADA_25, .impulse = -25, .icon = Turn::upright, .quiet = true},
    {.kind = Kind::O_PAD_SALTO_25_DERECHA, .impulse = 25, .turns = Direction::right},
    {.kind = Kind::O_PAD_SALTO_25_IZQUIERDA, .impulse = 25, .turns = Direction::left},
    {.kind = Kind::O_PAD_GRAVEDAD_3, .impulse = 3, .flips_gravity = true, .rests = true},
    {.kind = Kind::O_PAD_GRAVEDAD_20, .impulse = 20, .flips_gravity = true, .icon = Turn::negate},
};

void use_pad(const Contact& contact, const Pad& pad) {
  State& state = contact.game.state;
  const Family& family = contact.family();
  if (!contact.trigger().armed()) return;

  if (!(pad.quiet && family.plain)) contact.glow();
  contact.turn_icon(pad.icon);
  contact.launch(pad.impulse);
  if (pad.flips_gravity) {
    state.gravedad = -state.gravedad;
    if (pad.rests || family.strong_gravity_pad_rests) contact.trigger().disarm();
  }
  if (pad.turns) {
    state.dimension = *pad.turns;
    if (family.turning_pads_turn_the_pacer) reapply_pace(contact.game.world);
  }
}

}  // namespace

void add_pads(Reactions& reactions) { reactions.add(kPads, use_pad); }

}  // namespace brinco

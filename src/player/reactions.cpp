/*
 * Builds the single table that maps a touched kind to its reaction, and supplies the icon turns
 * and effects those reactions use. A collision goes from the player through reactions() to the
 * stored function, which gets a Contact. The same table's keys are what players are registered to
 * react to, so the lookup by kind finds an entry for them.
 */
#include "player/reactions.h"

#include "core/touch.h"

namespace brinco {
namespace {

void replay(Instance& glow) { glow.show(Sprite::S_RESPLANDOR, 0, 1); }

// A glow that has played out is used again, so that they do not pile up.
void add_glow(World& world, Vec2 start) {
  // The last blank glow found wins. It restarts where it stands, as `start` places only a new one.
  Instance* spent = nullptr;
  world.each(Kind::O_RESPLANDOR_XD, [&](Instance& glow) {
    if (glow.sprite == Sprite::S_VACIO) spent = &glow;
  });
  if (spent != nullptr) return replay(*spent);
  world.create(Kind::O_RESPLANDOR_XD, start);
}

// An icon at -30 degrees goes to 30 with negate and to 210 with reflect. The upside_down case
// reads gravedad as it is at the call: orbs turn the icon before they flip gravity, gravity
// portals after they set it.
double turned_angle(const Game& game, Turn turn) {
  const double angle = game.state.xang;
  const bool right_button = toque_mantenido_2(game.input);
  switch (turn) {
    case Turn::none:
      break;
    case Turn::upright:
      return 0;
    case Turn::negate:
      return -angle;
    case Turn::negate_by_touch:
      return right_button ? angle : -angle;
    case Turn::reflect:
      return 180 - angle;
    case Turn::upside_down:
      return right_button && game.state.gravedad < 0 ? 0 : 180;
  }
  return angle;
}

Reactions make_reactions() {
  // Adding a kind a second time replaces its reaction, so the order matters if two parts name the
  // same kind.
  Reactions all;
  for (const Kind block : {Kind::O_BLOQUE_SOLIDO, Kind::O_PISO_01}) {
    all.add(block, [block](const Contact& contact) { contact.player.land(contact.game, block); });
  }
  for (const Kind hazard : {Kind::O_PELIGRO_01, Kind::O_PELIGRO_02}) {
    all.add(hazard, [](const Contact& contact) { contact.player.die(contact.game); });
  }
  add_mode_portals(all);
  add_speed_portals(all);
  add_state_portals(all);
  add_orbs(all);
  add_pads(all);
  add_triggers(all);
  return all;
}

}  // namespace

void Contact::turn_icon(Turn turn) const { game.state.xang = turned_angle(game, turn); }

void Contact::glow(Vec2 start) const {
  // Only a plain player can bring a new glow into being; for others nothing shows unless one
  // already exists.
  family().plain ? add_glow(game.world, start) : replay_glow(game.world);
}

void Contact::burst() const {
  if (!family().plain) game.world.create(Kind::O_DECO_ORBE_AMARILLA, object.position);
}

void Contact::ray() const {
  if (!family().plain) game.world.create(Kind::O_RAYITO_XD, object.position);
}

void replay_glow(const World& world) { world.each(Kind::O_RESPLANDOR_XD, replay); }

std::vector<Kind> Reactions::kinds() const {
  std::vector<Kind> kinds;
  for (const auto& [kind, reaction] : by_kind_) kinds.push_back(kind);
  return kinds;
}

const Reactions& reactions() {
  static const Reactions all = make_reactions();
  return all;
}

}  // namespace brinco

// The direction, mirror, size and gravity portals.

#include "core/pacer.h"
#include "player/reactions.h"

namespace brinco {
namespace {

// Each sets one of the four.
struct StatePortal {
  Kind kind;
  std::optional<Direction> direction{};
  // Tested for presence, not for its value: a row with false still acts, and switches the mirror
  // off.
  std::optional<bool> mirror{};
  std::optional<double> size{};
  std::optional<int> gravity{};
  bool ray = true;
  bool always_bursts = false;  // the others only with particles on
};

constexpr StatePortal kStatePortals[] = {
    {.kind = Kind::O_PORTAL_DERECHA, .direction = Direction::right},
    {.kind = Kind::O_PORTAL_IZQUIERDA, .direction = Direction::left, .always_bursts = true},
    {.kind = Kind::O_PORTAL_SIN_ESPEJO, .mirror = false},
    {.kind = Kind::O_PORTAL_ESPEJO, .mirror = true, .ray = false, .always_bursts = true},
    {.kind = Kind::O_PORTAL_TAMANO_025, .size = kSmall},
    {.kind = Kind::O_PORTAL_TAMANO_05, .size = kNormalSize, .always_bursts = true},
    {.kind = Kind::O_PORTAL_TAMANO_075, .size = kLarge},
    {.kind = Kind::O_PORTAL_GRAVEDAD_NORMAL, .gravity = 1, .ray = false},
    {.kind = Kind::O_PORTAL_GRAVEDAD_INVERSA, .gravity = -1, .ray = false},
};

// Must run before pass_through() disarms the trigger, as the burst and most glows depend on it.
void put_on_show(const Contact& contact, const StatePortal& portal) {
  const bool uniform = contact.family().uniform_portal_effects;
  const bool armed = contact.trigger().armed();
  if (armed && (uniform || portal.always_bursts || contact.game.state.particles_on())) {
    contact.burst();
  }

  // A direction portal glows on each frame of contact, armed or not, unless the family wants
  // uniform effects. The other portals glow only while armed, and not for a plain player.
  const bool every_frame = portal.direction && !uniform;
  if (!every_frame && (!armed || contact.family().plain)) return;
  if (portal.ray && !uniform) contact.ray();
  contact.glow({});
}

void apply(const Contact& contact, const StatePortal& portal) {
  State& state = contact.game.state;
  if (portal.direction) state.dimension = *portal.direction;
  if (portal.mirror) state.flip = *portal.mirror;
  // Only the size is stored here; the mode brings its scale into line, as the ship does at the end
  // of its step.
  if (portal.size) contact.player.tamano = *portal.size;
  if (portal.gravity) {
    // Gravity is set before the turn and the mode's hook, so both see the new value. Clearing the
    // flight ends the carry of a hold orb.
    state.gravedad = *portal.gravity;
    state.modo.flight = Flight::normal;
    contact.turn_icon(contact.family().gravity_portal_turn);
    contact.player.after_gravity_portal(contact.game);
  }
}

void pass_through(const Contact& contact, const StatePortal& portal) {
  if (portal.direction) reapply_pace(contact.game.world);
  put_on_show(contact, portal);

  // Read before the disarming, so that applying and disarming agree. In some families the normal
  // gravity portal is disarmed on each frame of contact, even when it was not armed. An empty
  // gravity never equals 1, so other portals do not take that path.
  const bool armed = contact.trigger().armed();
  if (armed) apply(contact, portal);
  if (armed || (portal.gravity == 1 && contact.family().normal_gravity_portal_fires_once)) {
    contact.trigger().disarm();
  }
}

}  // namespace

void add_state_portals(Reactions& reactions) { reactions.add(kStatePortals, pass_through); }

}  // namespace brinco

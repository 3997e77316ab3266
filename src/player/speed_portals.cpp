/*
 * Changes the run's speed level when a player touches a speed portal, and shows the effects that
 * go with it. The pace is reapplied on each frame of contact, while the level, the effects and the
 * disarming happen only if the trigger is armed. The table chooses the level and the show, and the
 * player's family and the detail settings then decide how much of it appears.
 */
#include "core/pacer.h"
#include "player/reactions.h"

namespace brinco {
namespace {

enum class Show {
  full,        // clears the old effects, then a ray, the glow and streaks
  none,        // though a plain player still glows
  low_detail,  // like `full` without streaks, and only in low detail
};

struct SpeedPortal {
  Kind kind;
  double level;
  Show show = Show::full;
};

constexpr SpeedPortal kSpeedPortals[] = {
    {Kind::O_VELOCIDAD_X0, 0, Show::low_detail},
    {Kind::O_VELOCIDAD_X025, 0.25},
    {Kind::O_VELOCIDAD_X05, 0.5, Show::none},
    {Kind::O_VELOCIDAD_X1, 1},
    {Kind::O_VELOCIDAD_X2, 2},
    {Kind::O_VELOCIDAD_X3, 3},
    {Kind::O_VELOCIDAD_X4, 4},
    {Kind::O_VELOCIDAD_X5, 5},
};

constexpr Kind kClearedEffects[] = {
    Kind::O_PARTICULA_ACTS,   Kind::o_cuadrado_blanco_xddd, Kind::o_cuadrado_blanco_2,
    Kind::particula_view_xdd, Kind::O_PARTICULITAS_PATHS,   Kind::O_PARTICULA_VELOCIDAD,
};

constexpr int kStreaks = 20;
constexpr int kStreakRows = 6;  // above the marker, and as many below
constexpr double kStreakRowHeight = 50;

void clear_effects(World& world) {
  for (const Kind effect : kClearedEffects) world.destroy_all(effect);
}

// Without a marker no streaks are made. Each row is 50 px, so they start up to 300 px above or
// below it.
void send_streaks(Game& game) {
  const Instance* marker = game.world.first(Kind::O_CREA_PARTICULA);
  for (int i = 0; marker != nullptr && i < kStreaks; ++i) {
    const double offset = kStreakRowHeight * game.random.integer(-kStreakRows, kStreakRows);
    game.world.create(Kind::O_PARTICULA_VELOCIDAD, marker->position + Vec2{0, offset});
  }
}

void put_on_show(const Contact& contact, Show show) {
  Game& game = contact.game;
  // A plain player gets the glow alone, and not even that from the portal of level 0.
  if (contact.family().plain) {
    if (show != Show::low_detail) contact.glow();
    return;
  }
  if (show == Show::none || (show == Show::low_detail && !game.state.low_detail())) return;

  // Clearing must precede the streaks, whose own kind is on the cleared list. A full show clears
  // only with particles on; otherwise the old effects stay.
  if (show == Show::low_detail || game.state.particles_on()) clear_effects(game.world);
  contact.ray();
  contact.glow();
  if (show == Show::full) send_streaks(game);
}

void change_speed(const Contact& contact, const SpeedPortal& portal) {
  reapply_pace(contact.game.world);
  if (!contact.trigger().armed()) return;
  contact.game.state.velocidad = portal.level;  // first: the streaks take its colour
  put_on_show(contact, portal.show);
  // Disarming comes last, so the later frames of this contact stop at the armed test.
  contact.trigger().disarm();
}

}  // namespace

void add_speed_portals(Reactions& reactions) { reactions.add(kSpeedPortals, change_speed); }

}  // namespace brinco

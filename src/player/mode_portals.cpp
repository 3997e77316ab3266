// The portals that replace the player: by another mode at once, or by way of a teleport.

#include "player/reactions.h"
#include "player/teleports.h"

namespace brinco {
namespace {

struct ModePortal {
  Kind kind;
  Kind player;
};

constexpr ModePortal kModePortals[] = {
    {Kind::O_PORTAL_CUBO, Kind::O_PLAYER_01},      {Kind::O_PORTAL_NAVE, Kind::O_PLAYER_02},
    {Kind::O_PORTAL_UFO, Kind::O_PLAYER_03},       {Kind::O_PORTAL_BOLITA, Kind::O_PLAYER_04},
    {Kind::O_PORTAL_WAVE, Kind::O_PLAYER_05},      {Kind::O_PORTAL_PLAYER_06, Kind::O_PLAYER_06},
    {Kind::O_PORTAL_PLAYER_07, Kind::O_PLAYER_07}, {Kind::O_PORTAL_PLAYER_08, Kind::O_PLAYER_08},
};

bool glows(const Contact& contact, const ModePortal& portal) {
  if (portal.player == Kind::O_PLAYER_01) return false;
  const bool own = contact.game.world.registry().is_a(contact.player.kind(), portal.player);
  return contact.family().plain ? own : !(own && portal.player == Kind::O_PLAYER_03);
}

// Never disarmed: each frame of contact makes a fresh player, at rest and of normal size.
void change_mode(const Contact& contact, const ModePortal& portal) {
  World& world = contact.game.world;
  if (glows(contact, portal)) replay_glow(world);
  world.create(portal.player, contact.player.position);
  world.destroy(contact.player);
}

void teleport(const Contact& contact, const Teleport& teleport) {
  contact.burst();
  contact.ray();
  if (!contact.family().plain) contact.glow();
  enter_teleport(contact.game, teleport, contact.player, contact.player.mode().code);
}

}  // namespace

void add_mode_portals(Reactions& reactions) {
  reactions.add(kModePortals, change_mode);
  reactions.add(kTeleports, teleport);
}

}  // namespace brinco

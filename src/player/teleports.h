#pragma once

#include <array>

#include "core/context.h"

namespace brinco {

// An entry replaces the player by a resolver: a wide catch area that waits for an exit, and makes
// a new player there.
struct Teleport {
  Kind kind;  // the entry
  Kind resolver;
  Kind exit;
  Vec2 resolver_scale;
  bool moves_pacer;
  std::size_t slot;  // in `telep`
};

inline constexpr Teleport kTeleportA{
    Kind::O_TELEPORT_ENTRADA, Kind::TELEPORT_SYSTEM, Kind::O_TELEPORT_SALIDA, {1, 5000}, false, 0};
inline constexpr Teleport kTeleportB{Kind::O_TELEPORT_ENTRADA_02,
                                     Kind::TELEPORT_SYSTEM_02,
                                     Kind::O_PORTAL_OYO_02,
                                     {5000, 5000},
                                     true,
                                     1};
inline constexpr std::array kTeleports{kTeleportA, kTeleportB};

// `mode_code` 1 to 8 brings back the player of that number, and 9 the cube.
void enter_teleport(Game& game, const Teleport& teleport, Instance& traveller, int mode_code);

}  // namespace brinco

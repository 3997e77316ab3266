#pragma once

#include "minigame/arena.h"
#include "tests/support/rig.h"

namespace brinco {

// The mini-game's room, after its first frame.
class Arena : public Rig {
 public:
  Arena() { enter(Room::R_NIVEL_PRUEBA); }

  // Leaves the player and the joystick alone in the room.
  void call_off_attacks() {
    world.destroy_all(Kind::O_NIVEL_01);
    world.destroy_all(Kind::O_ENEMIGO_PRINCIPAL);
  }

  Instance& player() const { return the(Kind::O_PLAYER_01_new); }
  bool alive() const { return world.exists(Kind::O_PLAYER_01_new); }
  bool deadly(Instance& enemy) const { return field(enemy, "activado") == 1; }
};

}  // namespace brinco

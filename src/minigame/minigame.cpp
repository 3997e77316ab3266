/*
 * Wires the mini-game into the registry: setting up its room creates the timetable, which creates
 * the player, joystick and enemies as it runs, and each part registers its own kinds.
 */
#include "minigame/minigame.h"

#include "minigame/enemy.h"

namespace brinco {

void register_minigame(Registry& registry) {
  registry.set_up(Room::R_NIVEL_PRUEBA, [](Game& game) { game.world.create(Kind::O_NIVEL_01); });

  registry.add<Enemy>(Kind::O_ENEMIGO_PRINCIPAL);
  register_bosses(registry);
  register_cannons(registry);
  register_columns(registry);
  register_cues(registry);
  register_dodger(registry);
  register_drifters(registry);
  register_timetable(registry);
  register_touch_controls(registry);
  register_train(registry);
  register_turrets(registry);
}

}  // namespace brinco

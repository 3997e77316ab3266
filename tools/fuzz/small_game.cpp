/*
 * Replaces every level of a headless host by a floor with a pacer on it, then starts games on that
 * host's assets and services.
 */
#include "tools/fuzz/small_game.h"

#include "core/levels.h"

namespace brinco {

SmallGame::SmallGame() {
  for (const Level& level : kLevels) {
    host_.clear(level.room, {4000, 1000});
    host_.place(level.room, {Kind::object294, kStart});
    host_.place(level.room, {.kind = Kind::O_PISO_01, .position = {0, 800}, .scale = {80, 1}});
  }
  host_.assets.room(kLevel).paths = host_.assets.room(Room::R_NIVEL_PRUEBA).paths;
}

Game& SmallGame::start_afresh() {
  host_.calls.clear();
  const Services services{host_.audio, host_.ads, host_.desktop, host_.saves};
  // emplace destroys the previous game, so references from earlier calls no longer hold.
  return game_.emplace(host_.game.world.registry(), host_.assets, services, 1);
}

void run_frames(Game& game, int frames) {
  for (int i = 0; i < frames; ++i) game.run_frame();
}

}  // namespace brinco

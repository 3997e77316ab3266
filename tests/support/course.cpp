/*
 * Lays out the room before it is entered, so a test puts its own objects first and then calls
 * start(). meet() comes after that, since it needs a live player.
 */
#include "tests/support/course.h"

namespace brinco {

Course::Course(std::optional<Kind> floor, const Options& options) : Rig(options) {
  clear(kRoom, kSize);
  put(Kind::object294, kStart);
  put(Kind::Carga_Especial, {});
  if (floor) lay(*floor, kFloorTop);
}

void Course::lay(Kind block, double top) {
  constexpr int kCell = 50;
  const double lift = block == Kind::O_PISO_01 ? 1 : 0;  // it raises itself
  // 6000 / 50 makes 120 blocks, the last at 5950.
  for (int x = 0; x < kSize.x; x += kCell) put(block, {static_cast<double>(x), top + lift});
}

void Course::start() {
  constexpr int kFramesToSettle = 20;
  enter(kRoom);
  run(kFramesToSettle);
}

Instance& Course::meet(Kind kind) {
  const Vec2 mask_centre = assets.sprites()[assets.sprite_of(kind)].mask.centre;
  Instance& object = world.create(kind, player().position - mask_centre);
  run();
  return object;
}

}  // namespace brinco

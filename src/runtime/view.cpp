/*
 * Maps points between room and screen for a turned and mirrored view, and moves the view about the
 * room. follow and resize work out a new centre and leave the clamping to centre_on. to_screen and
 * from_screen undo each other, so a change to the turning or the magnification has to be made in
 * both.
 */
#include "runtime/view.h"

#include "runtime/input.h"
#include "runtime/shape.h"

namespace brinco {
namespace {

// Room pixels to screen pixels, along the screen's axes.
Vec2 magnification(const View& view) { return kScreenSize / view.size * Vec2{view.mirror, 1}; }

}  // namespace

Rect View::visible_bounds() const {
  // A picture that is turning over narrows instead of showing more of the room.
  return Shape{rect().centre(), size / 2, heading(angle)}.bounds();
}

void View::centre_on(Vec2 point, Vec2 room_size) {
  const Vec2 wanted = point - size / 2;
  const Vec2 limit = room_size - size;
  // Zero is applied last, so a room narrower than the view sticks to its left edge: 600 - 889
  // gives a limit of -289, and the corner becomes 0.
  corner = {std::max(std::min(wanted.x, limit.x), 0.0), std::max(std::min(wanted.y, limit.y), 0.0)};
}

void View::follow(Vec2 target, Vec2 room_size) {
  const double y =
      std::min(std::max(rect().centre().y, target.y - dead_zone), target.y + dead_zone);
  centre_on({target.x, y}, room_size);
}

void View::resize(Vec2 new_size, Vec2 room_size) {
  if (new_size == size) return;
  const Vec2 centre = rect().centre();
  size = new_size;
  centre_on(centre, room_size);
}

Transform View::to_screen() const {
  const Vec2 axis = heading(angle);
  const Vec2 zoom = magnification(*this);
  Transform transform{unturned({1, 0}, axis) * zoom, unturned({0, 1}, axis) * zoom, {}};
  // The offset is still zero in this call, so it yields where the centre would land unshifted.
  transform.offset = kScreenSize / 2 - transform(rect().centre());
  return transform;
}

Vec2 View::from_screen(Vec2 point) const {
  return rect().centre() + turned((point - kScreenSize / 2) / magnification(*this), heading(angle));
}

}  // namespace brinco

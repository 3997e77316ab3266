#pragma once

#include "runtime/geometry.h"

namespace brinco {

// A box or a circle in the room. One with no area is a point, which overlaps nothing.
struct Shape {
  Vec2 centre;
  Vec2 half;        // half the box's sides, or twice the same radius
  Vec2 axis{1, 0};  // the heading of a turned box
  bool round = false;

  Shape moved(Vec2 by) const { return {centre + by, half, axis, round}; }
  Rect bounds() const;
  bool contains(Vec2 point) const;
};

// How deep two shapes are in each other: zero when they touch, negative when they are apart.
double penetration(const Shape& a, const Shape& b);

inline bool overlap(const Shape& a, const Shape& b) { return penetration(a, b) >= kTolerance; }

// How far `mover` can go along a unit vector until it is flush with `obstacle`, which it would
// overlap after `limit` pixels.
double distance_to_contact(const Shape& mover, Vec2 direction, double limit, const Shape& obstacle);

}  // namespace brinco

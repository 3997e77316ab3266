/*
 * Measures how deep boxes and circles lie in each other, and how far one can slide before it meets
 * another. `penetration` picks the test that suits the pair, and `distance_to_contact` repeats it
 * on moved copies, so both agree on what touching is. Tests against a turned box first unturn the
 * vector, so that its sides lie along x and y.
 */
#include "runtime/shape.h"

#include <limits>

namespace brinco {
namespace {

constexpr double kFar = std::numeric_limits<double>::infinity();

bool is_point(const Shape& shape) { return shape.half.x == 0 || shape.half.y == 0; }

// Half the length of a box's shadow on a unit vector.
double reach_along(const Shape& box, Vec2 unit) {
  return dot(box.half, abs(unturned(unit, box.axis)));
}

// The least overlap of two boxes' shadows on their four sides.
double box_in_box(const Shape& a, const Shape& b) {
  // One side with a gap between the shadows is enough to make `least` negative, which means the
  // boxes are apart.
  const Vec2 apart = b.centre - a.centre;
  double least = kFar;
  for (const Vec2 side : {a.axis, turned({0, 1}, a.axis), b.axis, turned({0, 1}, b.axis)}) {
    least =
        std::min(least, reach_along(a, side) + reach_along(b, side) - std::abs(dot(apart, side)));
  }
  return least;
}

double circle_in_box(const Shape& circle, const Shape& box) {
  // With the centre (13, 14) from a box of half size (10, 10), `beyond` is (3, 4) and a radius of
  // 5 gives 0, just touching. A negative part counts as 0, so a centre inside the box gives the
  // whole radius.
  const Vec2 beyond = abs(unturned(circle.centre - box.centre, box.axis)) - box.half;
  return circle.half.x - length({std::max(beyond.x, 0.0), std::max(beyond.y, 0.0)});
}

}  // namespace

Rect Shape::bounds() const {
  if (round) return Rect::around(centre, half);
  return Rect::around(centre, {reach_along(*this, {1, 0}), reach_along(*this, {0, 1})});
}

bool Shape::contains(Vec2 point) const {
  if (round) return length(point - centre) < half.x;
  const Vec2 local = unturned(point - centre, axis);
  // The far edges are left out, so two boxes side by side do not both contain a point on their
  // shared edge.
  return -half.x <= local.x && local.x < half.x && -half.y <= local.y && local.y < half.y;
}

double penetration(const Shape& a, const Shape& b) {
  if (is_point(a) || is_point(b)) return -kFar;
  if (a.round && b.round) return a.half.x + b.half.x - length(a.centre - b.centre);
  if (a.round) return circle_in_box(a, b);
  if (b.round) return circle_in_box(b, a);
  return box_in_box(a, b);
}

double distance_to_contact(const Shape& mover, Vec2 direction, double limit,
                           const Shape& obstacle) {
  constexpr double kFlush = 1e-9;  // px
  constexpr int kHalvings = 52;    // down to the last bit of a double
  if (penetration(mover, obstacle) > -kFlush) return 0;

  // The mover is apart at `clear` and overlaps at `blocked`, and each halving keeps it so.
  // Returning `clear` therefore errs on the side of a gap.
  double clear = 0;
  double blocked = limit;
  for (int i = 0; i < kHalvings; ++i) {
    const double middle = (clear + blocked) / 2;
    const double depth = penetration(mover.moved(direction * middle), obstacle);
    if (depth == 0) return middle;
    (depth < 0 ? clear : blocked) = middle;
  }
  return clear;
}

}  // namespace brinco

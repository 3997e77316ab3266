/*
 * Measures a path along its straight legs and finds points on it.
 */
#include "runtime/room_data.h"

namespace brinco {

double Path::length() const {
  double total = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    total += brinco::length(points[i] - points[i - 1]);
  return total;
}

Vec2 Path::point_at(double distance) const {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 leg = points[i] - points[i - 1];
    const double leg_length = brinco::length(leg);
    // Legs without length are passed over, as they would divide by zero.
    if (leg_length > 0 && distance < leg_length)
      return points[i - 1] + leg * (distance / leg_length);
    // With legs of 3 and 4, a distance of 5 becomes 2 along the second.
    distance -= leg_length;
  }
  return points.back();
}

}  // namespace brinco

#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace brinco {

// Reals this close are equal, so that sums of small steps land on their targets.
constexpr double kTolerance = 1e-5;

constexpr bool below(double a, double b) { return a < b - kTolerance; }
constexpr bool above(double a, double b) { return a > b + kTolerance; }
constexpr bool equal(double a, double b) { return !below(a, b) && !above(a, b); }

// A point or a displacement, in pixels. y grows downward.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator/(Vec2 other) const { return {x / other.x, y / other.y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(x, y);
  }
};

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline double length(Vec2 v) { return std::sqrt(dot(v, v)); }
inline Vec2 abs(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }

// Angles are degrees, counterclockwise on screen, with 0 pointing right.
constexpr double kFullTurn = 360;
constexpr double kRadiansPerDegree = 2 * std::numbers::pi / kFullTurn;

// The unit vector at an angle; exact at the quarter turns.
inline Vec2 heading(double degrees) {
  if (degrees == 0) return {1, 0};
  const Vec2 unit{std::cos(degrees * kRadiansPerDegree), -std::sin(degrees * kRadiansPerDegree)};
  return std::fmod(degrees, kFullTurn / 4) == 0 ? Vec2{std::round(unit.x), std::round(unit.y)}
                                                : unit;
}

// The angle of a vector, from 0 up to 360.
inline double angle_of(Vec2 v) {
  return std::fmod(std::atan2(-v.y, v.x) / kRadiansPerDegree + kFullTurn, kFullTurn);
}

// `v` turned by the angle whose heading is `axis`.
constexpr Vec2 turned(Vec2 v, Vec2 axis) {
  return {v.x * axis.x - v.y * axis.y, v.x * axis.y + v.y * axis.x};
}
constexpr Vec2 unturned(Vec2 v, Vec2 axis) { return turned(v, {axis.x, -axis.y}); }

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Rect at(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
  }
  static constexpr Rect around(Vec2 centre, Vec2 half) { return at(centre - half, half * 2); }
  static constexpr Rect bounding(const std::array<Vec2, 4>& points) {
    const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [highest, lowest] = std::ranges::minmax(points, {}, &Vec2::y);
    return {leftmost.x, highest.y, rightmost.x, lowest.y};
  }

  constexpr Vec2 corner() const { return {left, top}; }
  constexpr std::array<Vec2, 4> corners() const {  // clockwise from the top left
    return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
  }
  constexpr Vec2 size() const { return {right - left, bottom - top}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr Rect moved(Vec2 by) const { return at(corner() + by, size()); }
  constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
  constexpr Rect joined(const Rect& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }

  // Rectangles that only touch do not overlap.
  constexpr bool overlaps(const Rect& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  constexpr bool contains(const Rect& other) const {
    return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
  }
};

}  // namespace brinco

#pragma once

#include <optional>

#include "runtime/geometry.h"
#include "runtime/ids.h"

namespace brinco {

// An affine map, from the room or the GUI layer to the screen.
struct Transform {
  Vec2 x_axis{1, 0};
  Vec2 y_axis{0, 1};
  Vec2 offset;

  static constexpr Transform scaling(Vec2 by) { return {{by.x, 0}, {0, by.y}, {}}; }

  constexpr Vec2 operator()(Vec2 point) const {
    return x_axis * point.x + y_axis * point.y + offset;
  }
};

// The part of the room that the screen shows.
struct View {
  // A mirror eases between -1 and 1 in steps shorter than this, so it passes either end by less.
  static constexpr double kLongestMirrorStep = 0.2;
  static constexpr double kMostMirror = 1 + kLongestMirrorStep;

  Vec2 corner;  // top left, before any turning
  Vec2 size;
  double angle = 0;
  double mirror = 1;     // scales the picture's width about the centre; negative turns it over
  double dead_zone = 0;  // px that the followed instance may rise or sink from the centre
  std::optional<Kind> followed;

  Rect rect() const { return Rect::at(corner, size); }
  Rect visible_bounds() const;  // of all that shows once it is turned and mirrored

  // These keep the view inside the room.
  void centre_on(Vec2 point, Vec2 room_size);
  void follow(Vec2 target, Vec2 room_size);
  void resize(Vec2 new_size, Vec2 room_size);

  Transform to_screen() const;
  Vec2 from_screen(Vec2 point) const;
};

}  // namespace brinco

/*
 * Turns drawing calls made in layer coordinates into quads and labels in screen coordinates.
 * Shapes are built as four corners and go through add(), which applies the current transform and
 * drops a quad whose bounding box misses the screen; text skips that test. The transform is read
 * during each call, so it must be set before drawing.
 */
#include "runtime/canvas.h"

#include "runtime/input.h"

namespace brinco {
namespace {

constexpr double kLineHeight = 24;  // px of the layer that the text is drawn on

bool on_screen(const std::array<Vec2, 4>& corners) {
  return Rect::bounding(corners).overlaps(Rect::at({}, kScreenSize));
}

}  // namespace

void Canvas::draw(const Picture& picture, Blending blending) {
  const SpriteInfo& sprite = sprites_[picture.sprite];
  if (!sprite.has_picture() || picture.alpha <= 0) return;

  std::array corners = sprite.picture.corners();
  const Vec2 axis = heading(picture.angle);
  // Scaling comes before turning, so that a stretch follows the picture's own axes.
  for (Vec2& corner : corners) corner = picture.position + turned(corner * picture.scale, axis);
  // Frames wrap round: 9.5 in a sprite of 8 frames shows frame 1, and a negative frame counts as
  // 0.
  const auto frame =
      static_cast<int>(std::fmod(std::max(picture.frame, 0.0) + kTolerance, sprite.frames));
  add({picture.sprite, frame, corners, picture.blend, std::min(picture.alpha, 1.0), blending});
}

void Canvas::line(Vec2 from, Vec2 to, double width, Colour colour) {
  // A line without length has no direction: the division below would be by zero.
  if (from == to) return;
  const Vec2 along = (to - from) / length(to - from);
  const Vec2 side = turned({0, width / 2}, along);
  // Square ends, so that lines which meet leave no notch.
  from -= along * (width / 2);
  to += along * (width / 2);
  add({.corners = {from - side, to - side, to + side, from + side}, .colour = colour});
}

void Canvas::gauge(const Rect& full, double percent, Colour colour) {
  const Vec2 filled = full.size() * Vec2{percent / 100, 1};
  add({.corners = Rect::at(full.corner(), filled).corners(), .colour = colour});
}

void Canvas::text(std::string text, Vec2 position, Align align, Colour colour) {
  const double line_height = kLineHeight * length(to_screen_.y_axis);
  list_.emplace_back(Label{std::move(text), to_screen_(position), line_height, align, colour});
}

void Canvas::add(Quad quad) {
  for (Vec2& corner : quad.corners) corner = to_screen_(corner);
  if (on_screen(quad.corners)) list_.emplace_back(quad);
}

}  // namespace brinco

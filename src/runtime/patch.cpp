/*
 * Works out where a picture's texels land on the output, and which of them are worth drawing
 * there. A patch pairs a texel rectangle with the transform that carries it to output pixels.
 * Clipping and splitting change the rectangle and keep the transform; cutting also moves the
 * offset, as texels are then counted afresh.
 */
#include "runtime/patch.h"

#include "runtime/input.h"

namespace brinco {
namespace {

constexpr double kLargestWholeTexel = 64;  // output px

constexpr double cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Patch Patch::over(const std::array<Vec2, 4>& corners, Vec2 size) {
  return {Rect::at({}, size),
          {(corners[1] - corners[0]) / size.x, (corners[3] - corners[0]) / size.y, corners[0]}};
}

Patch Patch::cut_to(const Rect& part) const {
  return {Rect::at({}, part.size()),
          {to_output.x_axis, to_output.y_axis, to_output(part.corner())}};
}

std::optional<Patch> Patch::clipped_to(const Rect& area) const {
  const auto& [x_axis, y_axis, offset] = to_output;
  const double texel_area = cross(x_axis, y_axis);
  if (!std::isnormal(texel_area)) return std::nullopt;

  // Carries the area's corners back to texels by Cramer's rule. With axes (2, 0) and (0, 2) and
  // offset (10, 0), the point (16, 4) gives 12 / 4 = 3 and 8 / 4 = 2. Axes that span no area have
  // no such inverse, hence the test above.
  std::array seen = area.corners();
  for (Vec2& point : seen) {
    point = Vec2{cross(point - offset, y_axis), cross(x_axis, point - offset)} / texel_area;
  }
  Rect wanted = Rect::bounding(seen);
  if (length(x_axis) <= kLargestWholeTexel) {
    wanted.left = std::floor(wanted.left);
    wanted.right = std::ceil(wanted.right);
  }
  if (length(y_axis) <= kLargestWholeTexel) {
    wanted.top = std::floor(wanted.top);
    wanted.bottom = std::ceil(wanted.bottom);
  }
  if (!wanted.overlaps(texels)) return std::nullopt;
  return Patch{{std::max(texels.left, wanted.left), std::max(texels.top, wanted.top),
                std::min(texels.right, wanted.right), std::min(texels.bottom, wanted.bottom)},
               to_output};
}

std::vector<Patch> Patch::split(double side) const {
  // Rounded down to whole texels: at 3 px a texel, a side of 256 gives 85. The minimum of 1 keeps
  // the loops moving.
  const Vec2 step{std::max(std::floor(side / length(to_output.x_axis)), 1.0),
                  std::max(std::floor(side / length(to_output.y_axis)), 1.0)};
  std::vector<Patch> pieces;
  for (double y = texels.top; y < texels.bottom; y += step.y) {
    for (double x = texels.left; x < texels.right; x += step.x) {
      pieces.push_back(
          {{x, y, std::min(x + step.x, texels.right), std::min(y + step.y, texels.bottom)},
           to_output});
    }
  }
  return pieces;
}

Rect letterbox(Vec2 output_size) {
  const double scale = std::min(output_size.x / kScreenSize.x, output_size.y / kScreenSize.y);
  const Vec2 size{std::max(std::round(kScreenSize.x * scale), 1.0),
                  std::max(std::round(kScreenSize.y * scale), 1.0)};
  // Rounded down, so an odd spare pixel goes to the right or the bottom.
  const Vec2 bars = (output_size - size) / 2;
  return Rect::at({std::floor(bars.x), std::floor(bars.y)}, size);
}

}  // namespace brinco

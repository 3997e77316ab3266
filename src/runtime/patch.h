#pragma once

#include <array>
#include <optional>
#include <vector>

#include "runtime/view.h"

namespace brinco {

// A rectangle of a picture's texels, laid on the output as a parallelogram.
struct Patch {
  Rect texels;
  Transform to_output;

  // A picture of `size` texels stretched over a quad's corners.
  static Patch over(const std::array<Vec2, 4>& corners, Vec2 size);

  // Only `part` of it, where it lay before, with texels counted from that part's corner.
  Patch cut_to(const Rect& part) const;
  // Without the rows and columns of texels that miss `area`; nothing if none is left. Small texels
  // are kept whole, because a software renderer takes no fractions and the picture would wobble.
  std::optional<Patch> clipped_to(const Rect& area) const;
  // A grid of pieces that are at most `side` output pixels or one texel wide and high.
  std::vector<Patch> split(double side) const;

  bool upright() const { return to_output.x_axis.y == 0 && to_output.y_axis.x == 0; }
};

// The largest part of an output that has the screen's shape, centred, in whole pixels.
Rect letterbox(Vec2 output_size);

}  // namespace brinco

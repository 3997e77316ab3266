/*
 * Draws offscreen through a Canvas and counts the pixels that stray from one expected colour, so a
 * fault anywhere in the picture gives a count above zero. write_swatch() makes the only sprite
 * sheet, whose three frames stand one above another. Each test runs once for each video driver
 * listed at the end.
 */
#include <png.h>

#include <fstream>

#include "runtime/sdl/offscreen.h"
#include "tests/runtime/sdl/hints.h"
#include "tests/support/rig.h"

namespace brinco::sdl {
namespace {

enum Frame { kSolidRed, kVeil, kDot };  // the veil is half-transparent white, the dot white
constexpr int kSide = 8;
constexpr Sprite kSwatch{1};
constexpr Colour kGrey{128, 128, 128};

SpriteTable write_swatch(const std::filesystem::path& folder) {
  using Rgba = std::array<png_byte, 4>;
  // Starts as transparent black, which the dot's frame keeps around its one white texel. Frame n
  // begins at row 8 * n, so the dot is in row 2 * 8 + 4 = 20.
  std::array<std::array<Rgba, kSide>, std::size_t{3} * kSide> rows{};
  for (int y = 0; y < kSide; ++y) {
    rows[kSolidRed * kSide + y].fill({255, 0, 0, 255});
    rows[kVeil * kSide + y].fill({255, 255, 255, 128});
  }
  rows[kDot * kSide + 4][4] = {255, 255, 255, 255};
  png_image image{
      .version = PNG_IMAGE_VERSION, .width = kSide, .height = 3 * kSide, .format = PNG_FORMAT_RGBA};
  create_directory(folder / "test");
  png_image_write_to_file(&image, (folder / "test/swatch.png").c_str(), 0, rows.data(), 0, nullptr);
  std::ofstream(folder / "sprites.json") << R"({"test": {
      "none": {"size": [0, 0], "origin": [0, 0]},
      "swatch": {"size": [8, 8], "origin": [4, 4], "density": 1, "frames": 3}}})";
  return {folder, {}};
}

// The parameter is a video driver: "dummy" brings the software renderer, "offscreen" OpenGL.
class Rendering : public testing::TestWithParam<const char*> {
 protected:
  // How many pixels are visibly not of that colour.
  auto count_other_than(Colour wanted) {
    return std::ranges::count_if(offscreen.draw(canvas.list()), [=](Colour pixel) {
      // A difference of up to 6 in a channel passes, which leaves room for rounding in blending
      // and filtering.
      return std::max({std::abs(pixel.red - wanted.red), std::abs(pixel.green - wanted.green),
                       std::abs(pixel.blue - wanted.blue)}) > 6;
    });
  }

  // Members are built in this order and destroyed in reverse: the driver is chosen first, the
  // table needs the written folder, and SDL_Quit() comes last.
  Hints hints{{SDL_HINT_VIDEODRIVER, GetParam()}};
  TemporaryFolder folder;
  SpriteTable sprites = write_swatch(folder.path());
  Canvas canvas{sprites};
  Offscreen offscreen{sprites};
};

TEST_P(Rendering, TranslucentTilesAbutWithoutSeamOrBleedInAnyView) {
  for (const auto& [angle, mirror] : {std::pair{0, 1}, {0, -1}, {17, 1}, {-90, -1}}) {
    const View view{
        .corner = {0.3, 0.7}, .size = {889, 500}, .angle = 1.0 * angle, .mirror = 1.0 * mirror};
    canvas.clear();
    canvas.set_transform(view.to_screen());
    // A tile is 8 * 6.25 = 50 wide, just the step, so neighbours share an edge. The grid reaches
    // beyond the 889 by 500 view to fill its corners when turned.
    for (double x = -200; x < 1100; x += 50) {
      for (double y = -400; y < 900; y += 50) {
        canvas.draw({.sprite = kSwatch, .frame = kVeil, .position = {x, y}, .scale = {6.25, 6.25}});
      }
    }
    // One veil over black gives 255 * 128 / 255 = 128. An overlap would give about 192, and a gap
    // 0.
    EXPECT_EQ(count_other_than(kGrey), 0) << angle << " degrees, mirror " << mirror;
  }
}

TEST_P(Rendering, APictureScaledByThousandsCoversTheScreen) {
  for (const double angle : {0, 30}) {
    canvas.clear();
    // The 8 by 8 frame becomes 80000 by 24000.
    canvas.draw({.sprite = kSwatch, .frame = kSolidRed, .scale = {10000, 3000}, .angle = angle});
    EXPECT_EQ(count_other_than(kRed), 0) << angle;
  }
}

TEST_P(Rendering, TransparentTexelsLeaveNoDarkFringe) {
  canvas.gauge(Rect::at({}, kScreenSize), 100, kWhite);
  // White on white shows only if scaling mixes in the black of the transparent texels around the
  // dot.
  canvas.draw({.sprite = kSwatch, .frame = kDot, .position = {500, 500}, .scale = {40, 40}});
  EXPECT_EQ(count_other_than(kWhite), 0);
}

#ifdef BRINCO_LEAKS_CHECKED  // OpenGL drivers leak
INSTANTIATE_TEST_SUITE_P(, Rendering, testing::Values("dummy"));
#else
INSTANTIATE_TEST_SUITE_P(, Rendering, testing::Values("dummy", "offscreen"));
#endif

}  // namespace
}  // namespace brinco::sdl

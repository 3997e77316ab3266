#include "runtime/sdl/lettering.h"

#include "runtime/files.h"
#include "runtime/report.h"

namespace brinco::sdl {
namespace {

constexpr double kPointsPerLinePixel = 0.85;  // leaves some air between lines
constexpr double kBaseline = 1.05;            // below the line's top, in font sizes
constexpr double kMostPoints = 500;
constexpr std::size_t kMostLines = 128;  // read-outs would fill the cache without end
// Far above the font that the game is built with (51 KB), with room for one of many scripts.
constexpr std::uintmax_t kLargestFont = std::uintmax_t{32} << 20U;  // bytes

}  // namespace

// The file is read whole through the bounded reader, so that no special file at its path can hang
// start-up; the font then reads those bytes as it draws.
Lettering::Lettering(SDL_Renderer* renderer)
    : renderer_(renderer),
      font_bytes_(loading(BRINCO_FONT, [] { return read_asset(BRINCO_FONT, kLargestFont); })),
      font_(TTF_OpenFontRW(from_memory(font_bytes_), /*freesrc=*/1, points_)) {
  if (!font_) throw AssetError(BRINCO_FONT, "cannot be opened as a font");
}

const Lettering::Line& Lettering::line(const std::string& text, double height) {
  const auto points =
      static_cast<int>(std::lround(std::clamp(height * kPointsPerLinePixel, 1.0, kMostPoints)));
  std::pair key(points, text);
  if (const auto known = lines_.find(key); known != lines_.end()) return known->second;

  if (lines_.size() == kMostLines) lines_.clear();
  return lines_[std::move(key)] = rasterise(text, points);
}

Lettering::Line Lettering::rasterise(const std::string& text, int points) {
  // Setting the size, even to what it is, makes the font forget its glyphs.
  if (std::exchange(points_, points) != points) TTF_SetFontSize(font_.get(), points);
  constexpr SDL_Color kInk{255, 255, 255, 255};
  const SurfaceHandle surface(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), kInk));
  if (!surface) return {};
  return {TextureHandle(SDL_CreateTextureFromSurface(renderer_, surface.get())),
          vector_of(surface->w, surface->h), points * kBaseline - TTF_FontAscent(font_.get())};
}

}  // namespace brinco::sdl

#include "runtime/sdl/sheet.h"

#include <SDL_image.h>

#include <span>

#include "runtime/report.h"

namespace brinco::sdl {
namespace {

using Texel = std::uint32_t;
constexpr Texel kAlphaBits = 0xff000000;

constexpr bool shows(Texel texel) { return (texel & kAlphaBits) != 0; }

// From the file's order of channels to the one that renderers are quickest with.
constexpr Texel to_argb(Texel abgr) {
  const Texel argb = (abgr & 0xff00ff00) | (abgr & 0xffU) << 16U | (abgr >> 16U & 0xffU);
  return shows(abgr) ? argb : 0;
}

std::span<const Texel> row_of(const SDL_Surface& sheet, const SDL_Rect& area, int y) {
  const auto* texels = static_cast<const Texel*>(sheet.pixels);
  const auto pitch = static_cast<std::ptrdiff_t>(sheet.pitch / sizeof(Texel));
  return {texels + (area.y + y) * pitch + area.x, static_cast<std::size_t>(area.w)};
}

// What shows of a frame, and one more texel all round for the filter to fade into.
SDL_Rect shown_part(const SDL_Surface& sheet, const SDL_Rect& frame) {
  SDL_Rect part{};
  for (int y = 0; y < frame.h; ++y) {
    const std::span row = row_of(sheet, frame, y);
    const auto first = std::ranges::find_if(row, shows);
    if (first == row.end()) continue;
    const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
    const SDL_Rect run{static_cast<int>(first - row.begin()) - 1, y - 1,
                       static_cast<int>(end - first) + 2, 3};
    SDL_UnionRect(&part, &run, &part);
  }
  const SDL_Rect whole{0, 0, frame.w, frame.h};
  return SDL_IntersectRect(&part, &whole, &part) == SDL_TRUE ? part : SDL_Rect{};
}

// Filtering mixes in the colour of transparent texels, and their black would darken every edge.
// This gives each blank texel the colour of the one `step` before or after it.
void spread_colours(std::vector<Texel>& texels, std::size_t step) {
  std::vector<Texel> padded(texels.size() + 2 * step);
  std::ranges::copy(texels, &padded[step]);
  for (std::size_t i = 0; i < texels.size(); ++i) {
    const Texel neighbour = std::max(padded[i], padded[i + 2 * step]);  // the more opaque
    texels[i] = texels[i] != 0 ? texels[i] : neighbour & ~kAlphaBits;
  }
}

}  // namespace

Sheet::Sheet(const SpriteInfo& sprite) : sprite_(sprite), surface_(IMG_Load(sprite.file.c_str())) {
  if (surface_ && surface_->format->format != SDL_PIXELFORMAT_ABGR8888) {
    surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  }
  if (!surface_) throw AssetError(sprite.file, std::string("cannot be decoded: ") + SDL_GetError());
  if ((surface_->w / sprite.frame_width) * (surface_->h / sprite.frame_height) < sprite.frames) {
    throw AssetError(sprite.file, "has shrunk since the game started");
  }
}

Cutout Sheet::cut_out(int frame) const {
  const int width = sprite_.frame_width;
  const int height = sprite_.frame_height;
  const int columns = surface_->w / width;
  const SDL_Rect cell{frame % columns * width, frame / columns * height, width, height};
  const SDL_Rect part = shown_part(*surface_, cell);
  const SDL_Rect source{cell.x + part.x, cell.y + part.y, part.w, part.h};

  std::vector<Texel> texels(static_cast<std::size_t>(part.w) * part.h);
  auto next = texels.begin();
  for (int y = 0; y < part.h; ++y) {
    next = std::ranges::transform(row_of(*surface_, source, y), next, [](Texel texel) {
             return to_argb(texel);
           }).out;
  }
  const bool opaque = std::ranges::all_of(texels, [](Texel texel) { return texel >= kAlphaBits; });
  if (!opaque) {
    spread_colours(texels, 1);
    spread_colours(texels, part.w);
  }
  return {part, std::move(texels), opaque};
}

}  // namespace brinco::sdl

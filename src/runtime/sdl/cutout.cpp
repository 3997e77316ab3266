#include "runtime/sdl/cutout.h"

#include <span>

#include "runtime/sdl/sheet.h"

namespace brinco::sdl {
namespace {

constexpr Texel kAlphaBits = 0xff000000;

constexpr bool shows(Texel texel) { return (texel & kAlphaBits) != 0; }

std::span<Texel> row_of(SDL_Surface& frame, const SDL_Rect& part, int y) {
  const std::ptrdiff_t start = std::ptrdiff_t{frame.pitch / kTexelBytes} * (part.y + y) + part.x;
  return {static_cast<Texel*>(frame.pixels) + start, static_cast<std::size_t>(part.w)};
}

// What shows of a frame, and one more texel all round for the filter to fade into.
std::optional<SDL_Rect> shown_part(SDL_Surface& frame) {
  const SDL_Rect whole{0, 0, frame.w, frame.h};
  SDL_Rect part{};
  for (int y = 0; y < frame.h; ++y) {
    const std::span row = row_of(frame, whole, y);
    const auto first = std::ranges::find_if(row, shows);
    if (first == row.end()) continue;
    const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
    const SDL_Rect run{static_cast<int>(first - row.begin()) - 1, y - 1,
                       static_cast<int>(end - first) + 2, 3};
    SDL_UnionRect(&part, &run, &part);
  }
  if (SDL_IntersectRect(&part, &whole, &part) == SDL_FALSE) return std::nullopt;
  return part;
}

bool is_opaque(SDL_Surface& frame, const SDL_Rect& part) {
  for (int y = 0; y < part.h; ++y) {
    if (std::ranges::min(row_of(frame, part, y)) < kAlphaBits) return false;
  }
  return true;
}

// Filtering mixes in the colour of transparent texels, and their black would darken every edge.
// This gives each of them the colour of its most opaque neighbour.
void spread_colours(SDL_Surface& frame, const SDL_Rect& part) {
  std::vector<Texel> most_opaque(part.w + 2);  // of each column's three rows; the ends stay blank
  for (int y = 0; y < part.h; ++y) {
    const std::span above = row_of(frame, part, std::max(y - 1, 0));
    const std::span row = row_of(frame, part, y);
    const std::span below = row_of(frame, part, std::min(y + 1, part.h - 1));
    for (std::size_t x = 0; x < row.size(); ++x) {
      most_opaque[x + 1] = std::max({above[x], row[x], below[x]});
    }
    for (std::size_t x = 0; x < row.size(); ++x) {
      const Texel neighbour = std::max({most_opaque[x], most_opaque[x + 1], most_opaque[x + 2]});
      row[x] = shows(row[x]) ? row[x] : neighbour & ~kAlphaBits;
    }
  }
}

}  // namespace

Cutout cut_out(SDL_Renderer* renderer, SDL_Surface& frame) {
  const std::optional<SDL_Rect> part = shown_part(frame);
  if (!part) return {};
  const bool opaque = is_opaque(frame, *part);
  if (!opaque) spread_colours(frame, *part);

  TextureHandle texture(
      made(SDL_CreateTexture(renderer, kTexelFormat, SDL_TEXTUREACCESS_STATIC, part->w, part->h),
           "cannot make a texture"));
  SDL_UpdateTexture(texture.get(), nullptr, row_of(frame, *part, 0).data(), frame.pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {std::move(texture), Rect::at(vector_of(part->x, part->y), vector_of(part->w, part->h)),
          opaque};
}

}  // namespace brinco::sdl

/*
 * Crops a frame to what shows, prepares its transparent texels for filtering, and keeps it as LZ4
 * bands that make_texture unpacks one at a time. The steps depend on their order: the crop decides
 * which texels are tested for opacity, and the colours have to be spread before packing. Packing
 * and unpacking must agree on the band height and on rows without padding.
 */
#include "runtime/sdl/cutout.h"

#include <lz4.h>

#include <span>

#include "runtime/sdl/sheet.h"

namespace brinco::sdl {
namespace {

constexpr Texel kAlphaBits = 0xff000000;
constexpr int kBandRows = 64;

int bytes_in(const auto& buffer) { return static_cast<int>(std::span(buffer).size_bytes()); }

constexpr bool shows(Texel texel) { return (texel & kAlphaBits) != 0; }

std::span<Texel> row_of(SDL_Surface& frame, const SDL_Rect& part, int y) {
  // The pitch is in bytes and may exceed the frame's width, so it gives the step from row to row.
  const std::ptrdiff_t start = std::ptrdiff_t{frame.pitch / kTexelBytes} * (part.y + y) + part.x;
  return {static_cast<Texel*>(frame.pixels) + start, static_cast<std::size_t>(part.w)};
}

// What shows of a frame, and one more texel all round for the filter to fade into.
SDL_Rect shown_part(SDL_Surface& frame) {
  const SDL_Rect whole{0, 0, frame.w, frame.h};
  SDL_Rect part{};
  for (int y = 0; y < frame.h; ++y) {
    const std::span row = row_of(frame, whole, y);
    const auto first = std::ranges::find_if(row, shows);
    if (first == row.end()) continue;
    const auto end = std::find_if(row.rbegin(), row.rend(), shows).base();
    // Texels 5 to 8 showing in row 10 give a run from x 4, 6 wide, over rows 9 to 11. The union of
    // such runs has the margin on all sides, and is then clipped to the frame.
    const SDL_Rect run{static_cast<int>(first - row.begin()) - 1, y - 1,
                       static_cast<int>(end - first) + 2, 3};
    SDL_UnionRect(&part, &run, &part);
  }
  return SDL_IntersectRect(&part, &whole, &part) == SDL_TRUE ? part : SDL_Rect{};
}

bool is_opaque(SDL_Surface& frame, const SDL_Rect& part) {
  for (int y = 0; y < part.h; ++y) {
    // Alpha is the top byte, so any texel below kAlphaBits is partly transparent. A blank part has
    // no rows and counts as opaque.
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
      // With alpha in the top byte, the greatest texel is the most opaque. The shift by one lets
      // the first and last columns read a blank neighbour without a bounds check.
      most_opaque[x + 1] = std::max({above[x], row[x], below[x]});
    }
    for (std::size_t x = 0; x < row.size(); ++x) {
      const Texel neighbour = std::max({most_opaque[x], most_opaque[x + 1], most_opaque[x + 2]});
      // Without its alpha the texel stays transparent, and ranks below those that show when the
      // next row reads it.
      row[x] = shows(row[x]) ? row[x] : neighbour & ~kAlphaBits;
    }
  }
}

}  // namespace

Cutout::Cutout(SDL_Surface& frame) : part_(shown_part(frame)), opaque_(is_opaque(frame, part_)) {
  if (!opaque_) spread_colours(frame, part_);
  pack(frame);
}

void Cutout::pack(SDL_Surface& frame) {
  std::vector<Texel> band;
  // Room for the worst case of a full band, so that compression cannot run out of space.
  std::string packed(LZ4_compressBound(part_.w * kBandRows * kTexelBytes), '\0');
  for (int top = 0; top < part_.h; top += kBandRows) {
    band.clear();
    // The last band may be shorter: 150 rows make bands of 64, 64 and 22.
    for (int y = top; y < std::min(top + kBandRows, part_.h); ++y) {
      const std::span row = row_of(frame, part_, y);
      band.insert(band.end(), row.begin(), row.end());
    }
    const int size = LZ4_compress_default(reinterpret_cast<const char*>(band.data()), packed.data(),
                                          bytes_in(band), bytes_in(packed));
    bands_.push_back(packed.substr(0, size));
  }
}

// A blank cutout has no size, for which SDL makes no texture, so this throws; ask blank() first.
TextureHandle Cutout::make_texture(SDL_Renderer* renderer) const {
  TextureHandle texture(
      made(SDL_CreateTexture(renderer, kTexelFormat, SDL_TEXTUREACCESS_STATIC, part_.w, part_.h),
           "cannot make a texture"));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

  std::vector<Texel> band(static_cast<std::size_t>(part_.w) * kBandRows);
  int top = 0;
  for (const std::string& packed : bands_) {
    LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(band.data()), bytes_in(packed),
                        bytes_in(band));
    // Limits the update to the rows that the band really holds, as a short last band leaves older
    // texels in the rest of the buffer.
    const SDL_Rect rows{0, top, part_.w, std::min(kBandRows, part_.h - top)};
    SDL_UpdateTexture(texture.get(), &rows, band.data(), part_.w * kTexelBytes);
    top += kBandRows;
  }
  return texture;
}

std::size_t Cutout::texture_bytes() const { return sizeof(Texel) * part_.w * part_.h; }

}  // namespace brinco::sdl

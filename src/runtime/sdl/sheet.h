#pragma once

#include <cstdint>
#include <vector>

#include "runtime/sdl/handles.h"
#include "runtime/sprites.h"

namespace brinco::sdl {

// A frame without its empty surroundings, which would cost memory and time to fill.
struct Cutout {
  SDL_Rect part{};                    // of the frame; empty if nothing shows
  std::vector<std::uint32_t> texels;  // ARGB, row by row
  bool opaque = false;
};

// A sprite's picture file, decoded.
class Sheet {
 public:
  // Throws AssetError.
  explicit Sheet(const SpriteInfo& sprite);

  Cutout cut_out(int frame) const;
  SDL_Surface* surface() const { return surface_.get(); }

 private:
  const SpriteInfo& sprite_;
  SurfaceHandle surface_;
};

}  // namespace brinco::sdl

#pragma once

#include "runtime/sdl/handles.h"

namespace brinco::sdl {

// A frame's texture, without the empty surroundings that would cost memory and time to fill.
struct Cutout {
  TextureHandle texture;  // null if nothing shows
  Rect part;              // of the frame, in texels
  bool opaque = false;
};

// `frame` is one of a Sheet's; the colours of its transparent texels are overwritten.
Cutout cut_out(SDL_Renderer* renderer, SDL_Surface& frame);

}  // namespace brinco::sdl

#pragma once

#include <string>
#include <vector>

#include "runtime/sdl/handles.h"

namespace brinco::sdl {

// A frame without the empty surroundings that would cost memory and time to fill. It is packed to
// about a tenth, in a form that becomes a texture many times faster than its file does.
class Cutout {
 public:
  Cutout() = default;  // shows nothing
  // `frame` is one of a Sheet's; the colours of its transparent texels are overwritten.
  explicit Cutout(SDL_Surface& frame);

  bool blank() const { return bands_.empty(); }
  bool opaque() const { return opaque_; }
  Rect part() const { return Rect::at(vector_of(part_.x, part_.y), vector_of(part_.w, part_.h)); }

  TextureHandle make_texture(SDL_Renderer* renderer) const;
  std::size_t texture_bytes() const;

 private:
  void pack(SDL_Surface& frame);

  SDL_Rect part_{};  // of the frame
  bool opaque_ = false;
  std::vector<std::string> bands_;  // a few rows each, so that unpacking needs little room
};

}  // namespace brinco::sdl

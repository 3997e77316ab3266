#pragma once

#include <png.h>

#include <vector>

#include "runtime/files.h"
#include "runtime/sdl/handles.h"
#include "runtime/sprites.h"

namespace brinco::sdl {

using Texel = std::uint32_t;
constexpr SDL_PixelFormatEnum kTexelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kTexelBytes = sizeof(Texel);

// Decodes a sprite's picture file from the top, one row of frames at a time: an animation can start
// before the rest is read, and a large sheet is never in memory whole. Throws AssetError.
class Sheet {
 public:
  explicit Sheet(const SpriteInfo& sprite);

  bool has_passed(int frame) const { return frame / columns_ < strips_read_ - 1; }
  // A frame that has not been passed. The surface is good until the next call.
  SurfaceHandle read(int frame);

 private:
  struct Decoder {
    Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

    std::string fault;
    png_structp png;
    png_infop info;
  };

  template <class Step>
  void decode(Step step);
  void read_strip();

  const SpriteInfo& sprite_;
  InputFile file_;
  Decoder decoder_;
  int width_ = 0;
  int columns_ = 0;
  int strips_read_ = 0;
  std::vector<Texel> strip_;  // the row of frames that was read last
};

}  // namespace brinco::sdl

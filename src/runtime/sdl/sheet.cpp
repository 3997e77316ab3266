#include "runtime/sdl/sheet.h"

#include <bit>

#include "runtime/report.h"

namespace brinco::sdl {
namespace {

// What libpng may keep of the chunks beside the pixels: a sheet has at most a palette and its
// transparency, of 768 bytes or less.
constexpr png_alloc_size_t kMostChunkBytes = 1U << 20U;
constexpr png_uint_32 kMostChunks = 64;

void on_error(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

// libpng may leave this by longjmp, so it owns nothing.
void read_from(png_structp png, png_bytep into, png_size_t size) {
  std::error_code error;
  const std::span bytes(reinterpret_cast<char*>(into), size);
  if (static_cast<InputFile*>(png_get_io_ptr(png))->read(bytes, error) != size) {
    png_error(png, error ? "it cannot be read" : "it is cut short");
  }
}

// Even a file that has changed since it was checked cannot make libpng take much memory.
void set_limits(png_structp png) {
  png_set_user_limits(png, kMostSheetSide, kMostSheetSide);
  png_set_chunk_malloc_max(png, kMostChunkBytes);
  png_set_chunk_cache_max(png, kMostChunks);
}

// Whatever the file holds is to come out as texels.
void ask_for_texels(png_structp png) {
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  if constexpr (std::endian::native == std::endian::little) {
    png_set_bgr(png);
    png_set_add_alpha(png, SDL_ALPHA_OPAQUE, PNG_FILLER_AFTER);
  } else {
    png_set_swap_alpha(png);
    png_set_add_alpha(png, SDL_ALPHA_OPAQUE, PNG_FILLER_BEFORE);
  }
}

}  // namespace

Sheet::Decoder::Decoder()
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault, on_error, on_warning)),
      info(png_create_info_struct(png)) {
  if (info == nullptr) throw std::bad_alloc();
}

// libpng leaves a failed step by longjmp, so a step must own nothing.
template <class Step>
void Sheet::decode(Step step) {
  if (setjmp(png_jmpbuf(decoder_.png)) != 0) {
    throw AssetError(sprite_.file, "cannot be decoded: " + decoder_.fault);
  }
  step(decoder_.png, decoder_.info);
}

// The file is opened as at start-up, so that a pipe or a device put in its place is refused at
// once.
Sheet::Sheet(const SpriteInfo& sprite)
    : sprite_(sprite), file_(open_asset(sprite.file, kLargestSheetFile)) {
  decode([this](png_structp png, png_infop info) {
    png_set_read_fn(png, &file_, read_from);
    set_limits(png);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_error(png, "it is interlaced");
    width_ = static_cast<int>(png_get_image_width(png, info));
    // The file may have changed since it was checked.
    if (const char* fault = sprite_.sheet_fault(width_, png_get_image_height(png, info))) {
      png_error(png, fault);
    }
    columns_ = width_ / sprite_.frame_width;
    ask_for_texels(png);
    png_read_update_info(png, info);
  });
  strip_.resize(static_cast<std::size_t>(width_) * sprite.frame_height);
}

SurfaceHandle Sheet::read(int frame) {
  while (strips_read_ <= frame / columns_) read_strip();
  Texel& corner = strip_[static_cast<std::size_t>(frame % columns_) * sprite_.frame_width];
  return SurfaceHandle(made(SDL_CreateRGBSurfaceWithFormatFrom(
                                &corner, sprite_.frame_width, sprite_.frame_height,
                                SDL_BITSPERPIXEL(kTexelFormat), width_ * kTexelBytes, kTexelFormat),
                            "cannot make a surface"));
}

void Sheet::read_strip() {
  decode([this](png_structp png, png_infop) {
    for (std::size_t start = 0; start < strip_.size(); start += width_) {
      png_read_row(png, reinterpret_cast<png_bytep>(&strip_[start]), nullptr);
    }
  });
  ++strips_read_;
}

}  // namespace brinco::sdl

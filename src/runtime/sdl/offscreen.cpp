/*
 * Draws a list through the ordinary Renderer into a texture of the screen's size, then reads the
 * pixels back as packed RGB, for the caller or for a PNG file. The constructor leaves that texture
 * set as the render target, and each later draw and read-back relies on it.
 */
#include "runtime/sdl/offscreen.h"

#include <png.h>

#include "runtime/input.h"
#include "runtime/sdl/renderer.h"

namespace brinco::sdl {
namespace {

constexpr int kWidth = static_cast<int>(kScreenSize.x);
constexpr int kHeight = static_cast<int>(kScreenSize.y);
constexpr int kPitch = kWidth * sizeof(Colour);
constexpr SDL_PixelFormatEnum kFormat = SDL_PIXELFORMAT_RGB24;
// SDL writes straight into a vector of Colour, so one must be exactly as long as a pixel.
static_assert(sizeof(Colour) == SDL_BYTESPERPIXEL(kFormat));

constexpr const char* kFailure = "cannot draw off screen";

}  // namespace

struct Offscreen::Parts {
  explicit Parts(const SpriteTable& sprites) : renderer(output.get(), sprites) {}

  // Each member needs some of those above it, so the order of declaration matters; the renderer
  // goes first when they are destroyed.
  Subsystem video{SDL_INIT_VIDEO, kFailure};
  WindowHandle window{
      made(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN), kFailure)};
  RendererHandle output{made(SDL_CreateRenderer(window.get(), -1, 0), kFailure)};
  // A hidden window need not keep what is drawn in it.
  TextureHandle target{made(SDL_CreateTexture(output.get(), SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, kWidth, kHeight),
                            kFailure)};
  Renderer renderer;
};

Offscreen::Offscreen(const SpriteTable& sprites) {
  // SDL reads these hints as it starts, so they are set before Parts is built.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen,dummy");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  parts_ = std::make_unique<Parts>(sprites);
  SDL_SetRenderTarget(parts_->output.get(), parts_->target.get());
}

Offscreen::~Offscreen() = default;

std::vector<Colour> Offscreen::draw(const DrawList& list) {
  parts_->renderer.draw(list);
  std::vector<Colour> pixels(std::size_t{kWidth} * kHeight);
  if (SDL_RenderReadPixels(parts_->output.get(), nullptr, kFormat, pixels.data(), kPitch) != 0) {
    throw Error(kFailure);
  }
  return pixels;
}

void Offscreen::write_png(const DrawList& list, const std::filesystem::path& file) {
  const std::vector<Colour> pixels = draw(list);
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = kWidth,
                  .height = kHeight,
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // The second 0 is the row stride, by which libpng takes the rows to be packed without padding.
  if (png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) == 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
  }
}

}  // namespace brinco::sdl

#include "runtime/sdl/textures.h"

#include "runtime/sdl/sheet.h"

namespace brinco::sdl {
namespace {

Textures::Frame upload(SDL_Renderer* renderer, const Cutout& cutout) {
  if (cutout.texels.empty()) return {};
  const auto [x, y, width, height] = cutout.part;
  TextureHandle texture(made(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, width, height),
                             "cannot make a texture"));
  SDL_UpdateTexture(texture.get(), nullptr, cutout.texels.data(),
                    width * static_cast<int>(sizeof(cutout.texels[0])));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {std::move(texture), Rect::at(vector_of(x, y), vector_of(width, height)), cutout.opaque};
}

}  // namespace

void Textures::keep_only(std::span<const Sprite> wanted) {
  for (std::size_t i = 0; i < sheets_.size(); ++i) {
    if (std::ranges::count(wanted, static_cast<Sprite>(i)) == 0) sheets_[i].clear();
  }
  for (const Sprite sprite : wanted) load(sprite);
}

const Textures::Frame& Textures::frame(Sprite sprite, int number) {
  load(sprite);
  return sheets_[index_of(sprite)].at(number);
}

void Textures::load(Sprite sprite) {
  std::vector<Frame>& frames = sheets_[index_of(sprite)];
  if (!frames.empty()) return;
  const Sheet sheet(sprites_[sprite]);
  for (int i = 0; i < sprites_[sprite].frames; ++i) {
    frames.push_back(upload(renderer_, sheet.cut_out(i)));
  }
}

}  // namespace brinco::sdl

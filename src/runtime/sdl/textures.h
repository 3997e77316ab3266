#pragma once

#include <map>
#include <span>

#include "runtime/sdl/cutout.h"
#include "runtime/sdl/sheet.h"

namespace brinco::sdl {

// The pictures that a renderer holds. Every frame is a texture of its own, so that filtering stops
// at its edge instead of reaching into the next frame of the sheet. Throws AssetError.
class Textures {
 public:
  Textures(SDL_Renderer* renderer, const SpriteTable& sprites)
      : renderer_(renderer), sprites_(sprites) {}

  // Drops every other picture, and loads those of these that are missing.
  void keep_only(std::span<const SpriteUse> uses);
  // A frame that was not foreseen is loaded now.
  const Cutout& frame(Sprite sprite, int number);

 private:
  void load(Sprite sprite, int number);
  void load_all(Sprite sprite);

  SDL_Renderer* renderer_;
  const SpriteTable& sprites_;
  std::map<std::pair<Sprite, int>, Cutout> frames_;
  std::map<Sprite, Sheet> open_sheets_;  // those whose later frames may yet be asked for
};

}  // namespace brinco::sdl

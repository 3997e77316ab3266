#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/sdl/handles.h"
#include "runtime/sprites.h"

namespace brinco::sdl {

// The pictures that a renderer holds. Every frame is a texture of its own, so that filtering stops
// at its edge instead of reaching into the next frame of the sheet.
class Textures {
 public:
  struct Frame {
    TextureHandle texture;  // null if nothing shows
    Rect part;              // of the frame, in texels
    bool opaque = false;
  };

  Textures(SDL_Renderer* renderer, const SpriteTable& sprites)
      : renderer_(renderer), sprites_(sprites), sheets_(sprites.size()) {}

  // Drops every other picture, and loads those of these that are missing.
  void keep_only(std::span<const Sprite> wanted);
  // Loads its sprite if need be. Throws AssetError.
  const Frame& frame(Sprite sprite, int number);

 private:
  void load(Sprite sprite);

  SDL_Renderer* renderer_;
  const SpriteTable& sprites_;
  std::vector<std::vector<Frame>> sheets_;  // by sprite; empty until it is loaded
};

}  // namespace brinco::sdl

#pragma once

#include "runtime/canvas.h"
#include "runtime/patch.h"
#include "runtime/sdl/lettering.h"
#include "runtime/sdl/textures.h"

namespace brinco::sdl {

// Turns draw lists into pixels, letterboxed in whatever an SDL renderer is drawing to.
class Renderer {
 public:
  Renderer(SDL_Renderer* output, const SpriteTable& sprites);

  Textures& textures() { return textures_; }
  void draw(const DrawList& list);

 private:
  // What the quads of one batch have in common.
  struct Material {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend_mode = SDL_BLENDMODE_NONE;

    bool operator==(const Material&) const = default;
  };

  void draw(const Quad& quad);
  void draw(const Label& label);
  void add_triangles(const Patch& patch, Vec2 texture_size, SDL_Color colour);
  void blit(const Patch& patch, SDL_Color colour);
  void flush();

  SDL_Renderer* output_;
  bool software_;
  const SpriteTable& sprites_;
  Textures textures_;
  Lettering lettering_;

  Vec2 size_;  // of the picture, in output pixels
  Material material_;
  std::vector<SDL_Vertex> batch_;
};

}  // namespace brinco::sdl

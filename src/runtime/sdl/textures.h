#pragma once

#include <map>
#include <set>
#include <span>

#include "runtime/sdl/cutout.h"
#include "runtime/sdl/sheet.h"

namespace brinco::sdl {

// The pictures of a room. All are held packed, and those drawn lately as textures too. Every frame
// is a texture of its own, so that filtering stops at its edge instead of reaching into the next
// frame of the sheet. A picture file that fails to decode is left out, with one line on stderr.
class Textures {
 public:
  struct Frame {
    Cutout cutout;
    TextureHandle texture{};
    std::int64_t last_drawn = 0;  // the number of a picture
  };

  Textures(SDL_Renderer* renderer, const SpriteTable& sprites)
      : renderer_(renderer), sprites_(sprites) {}

  // Drops every other picture, and loads those of these that are missing.
  void keep_only(std::span<const SpriteUse> uses);
  // Has a texture, unless it is blank. A frame that was not foreseen is loaded now.
  const Frame& frame(Sprite sprite, int number);
  // Gives up the textures that have gone undrawn the longest, if there are too many.
  void end_picture();

 private:
  Frame& find_or_load(Sprite sprite, int number);
  void load(Sprite sprite, int number);
  void load_all(Sprite sprite);
  Cutout cut_out(Sprite sprite, int number);

  SDL_Renderer* renderer_;
  const SpriteTable& sprites_;
  std::map<std::pair<Sprite, int>, Frame> frames_;
  std::vector<Frame*> textured_;
  std::map<Sprite, Sheet> open_sheets_;  // those whose later frames may yet be asked for
  std::set<Sprite> left_out_;            // those whose file failed, for the rest of the run
  std::int64_t picture_ = 0;
};

}  // namespace brinco::sdl

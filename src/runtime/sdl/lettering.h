#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "runtime/sdl/handles.h"

namespace brinco::sdl {

// Lines of text in white, rasterised at the size at which they are shown, and kept for reuse.
class Lettering {
 public:
  struct Line {
    TextureHandle texture;  // null if nothing shows
    Vec2 size;
    double drop = 0;  // from the line's top to the texture's
  };

  // Throws AssetError.
  explicit Lettering(SDL_Renderer* renderer);

  // `height` is in output pixels. The line lasts until the next call.
  const Line& line(const std::string& text, double height);

 private:
  struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  Line rasterise(const std::string& text, int points);

  SDL_Renderer* renderer_;
  Library library_;
  int points_ = 1;          // the size that the font is set to
  std::string font_bytes_;  // the whole font file, which the font reads until it is closed
  Handle<TTF_Font, TTF_CloseFont> font_;
  std::map<std::pair<int, std::string>, Line> lines_;
};

}  // namespace brinco::sdl

#pragma once

#include <filesystem>
#include <memory>

#include "runtime/canvas.h"

namespace brinco::sdl {

// The game's renderer on a picture the size of the screen, which needs no display.
class Offscreen {
 public:
  // These throw std::runtime_error.
  explicit Offscreen(const SpriteTable& sprites);
  ~Offscreen();

  std::vector<Colour> draw(const DrawList& list);  // row by row
  void write_png(const DrawList& list, const std::filesystem::path& file);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace brinco::sdl

#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "runtime/colour.h"
#include "runtime/sprites.h"
#include "runtime/view.h"

namespace brinco {

// One frame of a sprite, and where and how it is shown.
struct Picture {
  Sprite sprite = kNoSprite;
  double frame = 0;
  Vec2 position{};
  Vec2 scale{1, 1};
  double angle = 0;
  Colour blend = kWhite;  // multiplies the picture
  double alpha = 1;       // above 1 is opaque too
};

enum class Blending { normal, additive };
enum class Align { left, centre };

// What a renderer is given. Positions and sizes are on the screen, and may reach far beyond it.
struct Quad {
  Sprite sprite = kNoSprite;  // kNoSprite fills the quad with its colour
  int frame = 0;
  std::array<Vec2, 4> corners;  // of the frame: top left, top right, bottom right, bottom left
  Colour colour;
  double alpha = 1;
  Blending blending = Blending::normal;
};
struct Label {
  std::string text;
  Vec2 position;  // of the line's top
  double line_height = 0;
  Align align = Align::left;
  Colour colour;
};
using DrawList = std::vector<std::variant<Quad, Label>>;

// What handlers draw on. It knows no window: it lists what is on screen, back to front.
class Canvas {
 public:
  explicit Canvas(const SpriteTable& sprites) : sprites_(sprites) { list_.reserve(kBusyFrame); }

  void draw(const Picture& picture, Blending blending = Blending::normal);
  void line(Vec2 from, Vec2 to, double width, Colour colour);
  void gauge(const Rect& full, double percent, Colour colour);  // fills from the left
  void text(std::string text, Vec2 position, Align align, Colour colour = kWhite);

  void clear() { list_.clear(); }
  void set_transform(const Transform& to_screen) { to_screen_ = to_screen; }
  const DrawList& list() const { return list_; }

 private:
  static constexpr std::size_t kBusyFrame = 4096;  // items; growing in mid-play would stutter

  void add(Quad quad);

  const SpriteTable& sprites_;
  Transform to_screen_;
  DrawList list_;
};

}  // namespace brinco

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/canvas.h"
#include "runtime/column_index.h"

namespace brinco {

struct Placement {
  Kind kind{};
  Vec2 position{};
  Vec2 scale{1, 1};
  double angle = 0;
  Colour blend = kWhite;
  std::optional<bool> visible{};  // overrides the kind's
};

struct TileLayer {
  int depth = 0;
  Colour blend;
  std::vector<Picture> tiles;       // back to front
  ColumnIndex<std::size_t> places;  // of `tiles`
};

// Fills the screen behind everything, and wraps around as it scrolls.
struct Background {
  Sprite sprite = kNoSprite;
  double speed = 0;  // screen px per frame, rightward
};

struct Scenery {
  Background background;
  std::vector<TileLayer> layers;  // back to front
};

// A line through two or more points. A closed one ends with its first point again.
struct Path {
  std::string name;
  std::vector<Vec2> points;

  double length() const;
  Vec2 point_at(double distance) const;
};

// A room as it is before anything has happened in it.
struct RoomData {
  Vec2 size;
  View view;
  std::vector<Placement> placements;  // in the order of their creation
  std::vector<Path> paths;
  std::shared_ptr<const Scenery> scenery = std::make_shared<Scenery>();
};

}  // namespace brinco

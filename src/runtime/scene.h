#pragma once

#include <map>

#include "runtime/assets.h"
#include "runtime/particles.h"
#include "runtime/population.h"

namespace brinco {

// A tile layer as play has tinted and moved it.
struct TileLayerState {
  const TileLayer* data = nullptr;
  Colour blend;
  Vec2 shift;
};

// A room in play: everything that goes when it is left.
struct Scene {
  // The room with its view and scenery, but no instances yet.
  Scene(const Registry& registry, const Assets& assets, Room room);

  void save(SnapshotWriter& out) const;
  static Scene load(SnapshotReader& in, const Registry& registry, const Assets& assets);

  Room room;
  Vec2 size;
  View view;
  std::shared_ptr<const Scenery> scenery;
  std::vector<TileLayerState> layers;  // back to front
  double background_speed = 0;
  double background_shift = 0;
  Population population;
  std::map<int, ParticleSystem, std::greater<>> particles;  // by depth, back to front
};

}  // namespace brinco

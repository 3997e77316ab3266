#pragma once

#include "runtime/scene.h"

namespace brinco {

// The drawing stages of one frame: the background, then tiles, particles and instances by depth,
// then the GUI layer.
class Painter {
 public:
  Painter(Game& game, const Registry& registry, const SpriteTable& sprites, const Scene& scene,
          Canvas& canvas)
      : game_(game), registry_(registry), sprites_(sprites), scene_(scene), canvas_(canvas) {}

  void paint(const ParticleSprites& particle_sprites);

 private:
  void paint_background();
  void paint_room(const ParticleSprites& particle_sprites);
  void paint_tiles(const TileLayerState& layer, const Rect& shown);
  void paint_gui();
  std::vector<Instance*> instances_in(const Rect& shown) const;
  void sort_back_to_front(std::vector<Instance*>& instances) const;
  int depth_of(const Instance& instance) const { return registry_[instance.kind()].info->depth; }

  Game& game_;
  const Registry& registry_;
  const SpriteTable& sprites_;
  const Scene& scene_;
  Canvas& canvas_;
};

}  // namespace brinco

/*
 * Paints one picture of the scene from back to front, each stage covering what the earlier ones
 * drew. Each stage sets the canvas transform it needs before drawing. The room stage gathers and
 * sorts the instances that may show, then merges tile layers and particles into that sequence by
 * depth. Drawing handlers run during the walk and may change state, so activity is checked again
 * just before each call.
 */
#include "runtime/painter.h"

#include <limits>

namespace brinco {
namespace {

// A fixed instance's picture may still turn or swell a little; px.
constexpr double kSwellMargin = 50;

// Cheaper than the bounds of a turned picture, and never too small.
bool may_show(const Instance& instance, const SpriteInfo& sprite, const Rect& shown) {
  // The extent is the farthest the picture gets from its origin along each axis. Adding both
  // scaled extents gives at least the distance to the farthest corner, so the square holds the
  // picture at any angle. A picture from -10 to 30 across and -5 to 5 down has extent {30, 5} and
  // reach 35, while its farthest corner is about 30.4 away.
  const Vec2 extent = (abs(sprite.picture.centre()) + sprite.picture.size() / 2);
  const double reach = dot(extent, abs(instance.scale));
  return sprite.has_picture() && Rect::around(instance.position, {reach, reach}).overlaps(shown);
}

}  // namespace

void Painter::paint(const ParticleSprites& particle_sprites) {
  canvas_.clear();
  paint_background();
  paint_room(particle_sprites);
  paint_gui();
}

void Painter::paint_background() {
  const Sprite sprite = scene_.scenery->background.sprite;
  if (sprite == kNoSprite) return;
  const Rect& frame = sprites_[sprite].picture;
  const Vec2 scale = kScreenSize / frame.size();
  // The remainder lies within half a screen of zero, so three copies side by side always cover the
  // screen: a shift of 2000 becomes 80, with copies at -1840, 80 and 2000.
  const double shift = std::remainder(scene_.background_shift, kScreenSize.x);
  canvas_.set_transform({});
  for (const double left : {shift - kScreenSize.x, shift, shift + kScreenSize.x}) {
    canvas_.draw(
        {.sprite = sprite, .position = Vec2{left, 0} - frame.corner() * scale, .scale = scale});
  }
}

void Painter::paint_room(const ParticleSprites& particle_sprites) {
  const Rect shown = scene_.view.visible_bounds();
  auto layer = scene_.layers.begin();
  auto particles = scene_.particles.begin();
  // Both sequences must run from the greatest depth down, as only the front of each is examined.
  // At equal depth tiles come first, then particles, then the instance.
  const auto paint_scenery_behind = [&](int depth) {
    while (true) {
      const bool layer_due = layer != scene_.layers.end() && layer->data->depth >= depth;
      const bool particles_due = particles != scene_.particles.end() && particles->first >= depth;
      if (layer_due && (!particles_due || layer->data->depth >= particles->first)) {
        paint_tiles(*layer++, shown);
      } else if (particles_due) {
        (particles++)->second.draw(canvas_, particle_sprites);
      } else {
        return;
      }
    }
  };

  canvas_.set_transform(scene_.view.to_screen());
  for (Instance* instance : instances_in(shown)) {
    paint_scenery_behind(depth_of(*instance));
    if (instance->active()) instance->on_draw(game_, canvas_);
  }
  // Whatever lies in front of the last instance is still unpainted, or all of it if there were no
  // instances.
  paint_scenery_behind(std::numeric_limits<int>::min());
}

void Painter::paint_tiles(const TileLayerState& layer, const Rect& shown) {
  std::vector<std::size_t> order;
  // Tiles are looked up where they lie unshifted, so the window moves the other way: with a shift
  // of 100 to the right, the search starts 100 px further left.
  layer.data->places.each_in(shown.moved(layer.shift * -1),
                             [&](const auto& entry) { order.push_back(entry.value); });
  // Overlapping tiles must stack in the order of the layer's list, not in the order the search
  // finds them.
  std::ranges::sort(order);
  for (const std::size_t index : order) {
    Picture tile = layer.data->tiles[index];
    tile.position += layer.shift;
    tile.blend = layer.blend;
    canvas_.draw(tile);
  }
}

void Painter::paint_gui() {
  std::vector<Instance*> instances;
  for (const Kind& kind : registry_.kinds()) {
    if (scene_.population.of(kind).empty()) continue;
    const Registry::Entry& entry = registry_[kind];
    if (!entry.info->has(kOnGui) && !entry.behaviour.handles(Event::draw_gui)) continue;
    scene_.population.each_active({&kind, 1}, [&](Instance& instance) {
      if (instance.visible) instances.push_back(&instance);
    });
  }
  sort_back_to_front(instances);

  canvas_.set_transform(Transform::scaling(kScreenSize / registry_.catalogue().gui_size));
  for (Instance* instance : instances) {
    const bool on_gui = registry_[instance->kind()].info->has(kOnGui);
    if (on_gui && instance->active()) instance->on_draw(game_, canvas_);
    // Asked again because `on_draw` may just have destroyed or deactivated the instance.
    if (instance->active()) instance->on_draw_gui(game_, canvas_);
  }
}

std::vector<Instance*> Painter::instances_in(const Rect& shown) const {
  const Population& population = scene_.population;
  std::vector<Instance*> instances;
  population.each_fixed_in(shown.grown(population.overhang() + kSwellMargin), [&](Instance& each) {
    if (each.visible) instances.push_back(&each);
  });
  population.each_active(population.loose_kinds(), [&](Instance& each) {
    const Registry::Entry& entry = registry_[each.kind()];
    if (!each.visible || entry.info->has(kOnGui)) return;
    // A handler of its own may draw anywhere, or change state.
    if (entry.behaviour.handles(Event::draw) || may_show(each, sprites_[each.sprite], shown)) {
      instances.push_back(&each);
    }
  });
  sort_back_to_front(instances);
  return instances;
}

// Instances of a kind stay together, which lets the renderer batch them.
void Painter::sort_back_to_front(std::vector<Instance*>& instances) const {
  // Negating the depth puts the greatest first, as `paint_room` needs for its merge. The id
  // settles ties, so the order does not flicker between frames.
  std::ranges::sort(instances, {}, [&](const Instance* each) {
    return std::tuple(-depth_of(*each), each->kind(), each->id());
  });
}

}  // namespace brinco

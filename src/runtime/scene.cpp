/*
 * Sets up a room in play from its assets, and writes and reads its snapshot. Loading builds a
 * fresh scene first, then overwrites what the snapshot holds, in the order of saving: room and
 * followed kind, stage set, population.
 */
#include "runtime/scene.h"

namespace brinco {
namespace {

// What is written and read alike. `AnyScene` is const when writing.
template <class Archive, class AnyScene>
void serialize_stage_set(Archive& archive, AnyScene& scene) {
  auto& view = scene.view;
  archive(view.corner, view.size, view.angle,
          bounded(view.mirror, -View::kMostMirror, View::kMostMirror));
  archive(scene.background_speed, scene.background_shift);
  // The number of layers is not stored; both sides take it from the room's scenery.
  for (auto& layer : scene.layers) archive(layer.blend, layer.shift);
}

}  // namespace

Scene::Scene(const Registry& registry, const Assets& assets, Room room)
    : room(room),
      size(assets.room(room).size),
      view(assets.room(room).view),
      scenery(assets.room(room).scenery),
      background_speed(scenery->background.speed),
      population(registry, assets.sprites(), size.x) {
  // These pointers stay valid because the scene shares ownership of the scenery.
  for (const TileLayer& layer : scenery->layers) layers.push_back({&layer, layer.blend, {}});
}

void Scene::save(SnapshotWriter& out) const {
  out(room, view.followed.has_value(), view.followed.value_or(Kind{}));
  serialize_stage_set(out, *this);
  population.save(out);
}

Scene Scene::load(SnapshotReader& in, const Registry& registry, const Assets& assets) {
  Room room{};
  bool follows = false;
  Kind followed{};
  in(room, follows, followed);
  // Has to come before the constructor, which looks the room up in the assets.
  SnapshotReader::expect(index_of(room) < registry.catalogue().rooms.size());
  SnapshotReader::expect(!follows || registry.knows(followed));

  Scene scene(registry, assets, room);
  scene.view.followed = follows ? std::optional(followed) : std::nullopt;
  serialize_stage_set(in, scene);
  SnapshotReader::expect(scene.view.size.x > 0 && scene.view.size.y > 0);
  scene.population.load(in, assets.room(room).paths.size());
  return scene;
}

}  // namespace brinco

/*
 * Runs the room frame by frame: a waiting scene change first, then the stages in a fixed order,
 * the view, the painting and the sweep. Handlers ask for changes through go_to and restore, which
 * only fill next_room_ or next_scene_. change_scene_now takes them up before the next frame's
 * stages, because replacing scene_ while handlers run would pull their instances from under them.
 * At most one of the two requests is waiting at a time.
 */
#include "runtime/world.h"

#include <utility>

#include "runtime/painter.h"
#include "runtime/stages.h"

namespace brinco {

World::World(Game& game, const Registry& registry, const Assets& assets, const Random& random)
    : game_(game),
      registry_(registry),
      assets_(assets),
      particle_random_(random),
      scene_(registry, assets, Room{}) {
  // solid_at hands this list to a binary search, so registry.kinds() has to come in ascending
  // order.
  std::ranges::copy_if(registry.kinds(), std::back_inserter(solid_kinds_),
                       [&](Kind kind) { return registry[kind].info->has(kSolid); });
  std::ranges::transform(kParticleSpriteNames, particle_sprites_.begin(),
                         [&](std::string_view name) { return assets.sprites().require(name); });
}

Instance& World::create(Kind kind, Vec2 position) { return create(Placement{kind, position}); }

Instance& World::create(const Placement& placement) {
  Instance& instance = scene_.population.add(placement.kind);
  instance.position = placement.position;
  instance.scale = placement.scale;
  instance.angle = placement.angle;
  instance.blend = placement.blend;
  instance.sprite = assets_.sprite_of(placement.kind);
  instance.visible = placement.visible.value_or(!registry_[placement.kind].info->has(kHidden));
  // The handler runs after the fields are filled, so it sees its placement and may overrule it.
  // settle comes last and therefore sees the position and scale that the handler leaves.
  instance.on_create(game_);
  scene_.population.settle(instance);
  return instance;
}

void World::destroy(Instance& instance) {
  // Destroying an instance twice is allowed, and this keeps on_destroy from running again.
  if (instance.destroyed()) return;
  scene_.population.remove(instance);
  instance.on_destroy(game_);
}

void World::destroy_all(Kind kind) {
  each(kind, [this](Instance& instance) { destroy(instance); });
}

Instance* World::first(Kind kind) const {
  // The family's order counts before age, so this need not be the oldest instance of the whole
  // family.
  for (const Kind member : registry_[kind].family) {
    for (const auto& instance : scene_.population.of(member)) {
      if (instance->active()) return instance.get();
    }
  }
  return nullptr;
}

int World::count(Kind kind) const {
  int total = 0;
  each(kind, [&](Instance&) { ++total; });
  return total;
}

int World::count_all() const {
  int total = 0;
  scene_.population.each_active(registry_.kinds(), [&](Instance&) { ++total; });
  return total;
}

void World::go_to(Room room) {
  // Drops a waiting snapshot too. Otherwise both requests would stand, and change_scene_now would
  // take the room and leave the snapshot for a later frame.
  stay();
  next_room_ = room;
}

void World::stay() {
  next_room_.reset();
  next_scene_.reset();
}

void World::restore(Scene scene, std::function<void()> on_arrival) {
  stay();
  next_scene_ = {std::move(scene), std::move(on_arrival)};
}

void World::tint_tiles(int depth, Colour colour) {
  for (TileLayerState& layer : scene_.layers) {
    if (layer.data->depth == depth) layer.blend = colour;
  }
}

void World::shift_tiles(int depth, Vec2 by) {
  for (TileLayerState& layer : scene_.layers) {
    if (layer.data->depth == depth) layer.shift += by;
  }
}

void World::burst(const ParticleType& type, Vec2 position, int count, int depth) {
  particles(depth).burst(type, position, count, particle_random_);
}

void World::play(const Effect& effect, Vec2 position) {
  effect.play(particles(static_cast<int>(effect.layer)), position, particle_random_);
}

void World::run_frame(const Input& input, Canvas& canvas) {
  if (ended_) return;
  Stages stages(game_, registry_, assets_, scene_);

  // Alarms that a room sets on entry have their first tick in its second frame.
  const bool entering = next_room_.has_value();
  // `entering` is read before this call because the call empties next_room_. A restored scene does
  // not count as entering, so its alarms tick in this very frame.
  change_scene_now();
  if (!entering) stages.tick_alarms();

  stages.run(Event::begin_step, &Instance::on_begin_step);
  stages.ring_alarms();
  stages.deliver(input);
  stages.run(Event::step, &Instance::on_step);
  stages.move();
  stages.test_boundaries();
  stages.collide();
  stages.run(Event::end_step, &Instance::on_end_step);
  stages.animate();
  // Comes after all movement and before the drawing, so that the picture shows the target where it
  // now stands. With no active target the view stays put.
  if (const Instance* target = view().followed ? first(*view().followed) : nullptr) {
    view().follow(target->position, room_size());
  }
  stages.run(Event::draw_begin, &Instance::on_draw_begin);
  Painter(game_, registry_, assets_.sprites(), scene_, canvas).paint(particle_sprites_);
  scene_.population.sweep();
}

void World::change_scene_now() {
  if (!next_room_ && !next_scene_) return;
  end_room();
  // The request is emptied before enter runs any handler, so a go_to made in on_create or
  // on_room_start survives and is carried out in the next frame.
  if (next_room_) return enter(*std::exchange(next_room_, std::nullopt));

  Arrival arrival = *std::exchange(next_scene_, std::nullopt);
  scene_ = std::move(arrival.scene);
  // A restored scene gets no on_create or on_room_start; this callback is what runs instead, once
  // the scene is in place.
  arrival.on_arrival();
}

void World::enter(Room room) {
  scene_ = Scene(registry_, assets_, room);
  const std::vector<Placement>& placements = assets_.room(room).placements;
  const auto followed = std::ranges::find_if(placements, [&](const Placement& placed) {
    return view().followed && registry_.is_a(placed.kind, *view().followed);
  });
  // Done before anything is created, so that on_create handlers already find the view at the
  // followed placement.
  if (followed != placements.end()) view().centre_on(followed->position, room_size());

  for (const Placement& placement : placements) create(placement);
  if (const Registry::SetUp& set_up = registry_.set_up_of(room)) set_up(game_);

  const auto tell_all = [this](void (Instance::*handler)(Game&)) {
    scene_.population.each_active(registry_.kinds(),
                                  [&](Instance& each) { (each.*handler)(game_); });
  };
  // The exchange lets on_game_start run in the first room entered and in no later one.
  if (!std::exchange(started_, true)) tell_all(&Instance::on_game_start);
  tell_all(&Instance::on_room_start);
}

void World::end_room() {
  Stages(game_, registry_, assets_, scene_).run(Event::room_end, &Instance::on_room_end);
}

void World::close() {
  end_room();
  ended_ = true;
}

}  // namespace brinco

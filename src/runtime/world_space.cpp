// The World's questions about space, and the moves that depend on them.

#include "runtime/world.h"

namespace brinco {

// Visits the shapes of the other instances of exactly `kinds` that the moved mask overlaps.
template <class Visit>
void World::each_overlap(const Instance& instance, Vec2 offset, std::span<const Kind> kinds,
                         Visit visit) const {
  const Shape mask = shape_of(instance).moved(offset);
  const auto test = [&](const Instance& other) {
    const Shape shape = shape_of(other);
    // The search also finds the instance itself, which always overlaps its own unmoved mask.
    if (&other != &instance && overlap(mask, shape)) visit(shape);
  };
  // Fixed instances are looked up by area, whatever their kind. The binary search then picks out
  // the wanted ones, so `kinds` has to be sorted.
  scene_.population.each_fixed_in(mask.bounds(), [&](const Instance& other) {
    if (std::ranges::binary_search(kinds, other.kind())) test(other);
  });
  for (const Kind& kind : kinds) {
    // Fixed kinds were dealt with above and would be visited twice here.
    if (!registry_[kind].info->has(kFixed)) scene_.population.each_active({&kind, 1}, test);
  }
}

bool World::solid_at(const Instance& instance, Vec2 offset) const {
  bool found = false;
  each_overlap(instance, offset, solid_kinds_, [&](const Shape&) { found = true; });
  return found;
}

bool World::meets(const Instance& instance, Kind kind, Vec2 offset) const {
  bool found = false;
  each_overlap(instance, offset, registry_[kind].family, [&](const Shape&) { found = true; });
  return found;
}

void World::move_to_contact(Instance& instance, Vec2 direction, double limit) const {
  // A zero direction has no unit vector, and an instance already inside a solid has no contact to
  // move to, so both stay where they are.
  if (direction == Vec2{} || solid_at(instance, {})) return;
  const Vec2 unit = direction / length(direction);
  const Shape mask = shape_of(instance);
  double distance = limit;
  // The probe reaches two tolerances further, so that a solid right at the limit still overlaps.
  // `distance` starts at the limit and only shrinks, so the extra reach never lengthens the move.
  each_overlap(instance, unit * (limit + 2 * kTolerance), solid_kinds_, [&](const Shape& solid) {
    distance = std::min(distance, distance_to_contact(mask, unit, limit + 2 * kTolerance, solid));
  });
  instance.position += unit * distance;
}

void World::follow_path(Instance& instance, std::string_view path_name, double speed) const {
  const std::vector<Path>& paths = assets_.room(room()).paths;
  const auto path = std::ranges::find(paths, path_name, &Path::name);
  // An unknown name leaves the instance as it was.
  if (path == paths.end()) return;
  instance.path_ = static_cast<int>(path - paths.begin());
  instance.path_speed_ = speed;
  instance.path_distance_ = 0;
  // Matches the distance of 0 set above. The path needs at least one point.
  instance.position = path->points.front();
}

}  // namespace brinco

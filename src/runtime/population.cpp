/*
 * Keeps instances in one list per kind, and fixed ones also in an index by place, under the bounds
 * they had when settled. An instance is added and settled, may be deactivated and activated again
 * by culling, and is then removed, which only marks it until the sweep frees it. Ids rise along
 * each list, so visits can stop at the first newcomer.
 */
#include "runtime/population.h"

namespace brinco {
namespace {

// Whatever overlaps only one of the two rectangles overlaps a strip that some side has crossed.
template <class Visit>
void each_strip_between(const Rect& from, const Rect& to, Visit visit) {
  // A left side going from 100 to 104 gives a strip from 100 to 104 over the joined height, plus
  // the margin. A side that stayed put gives none.
  const Rect both = from.joined(to);
  for (const auto side : {&Rect::left, &Rect::right}) {
    const auto [left, right] = std::minmax(from.*side, to.*side);
    if (left != right) visit(Rect{left, both.top, right, both.bottom}.grown(1));
  }
  for (const auto side : {&Rect::top, &Rect::bottom}) {
    const auto [top, bottom] = std::minmax(from.*side, to.*side);
    if (top != bottom) visit(Rect{both.left, top, both.right, bottom}.grown(1));
  }
}

}  // namespace

Population::Population(const Registry& registry, const SpriteTable& sprites, double room_width)
    : registry_(&registry),
      sprites_(&sprites),
      by_kind_(registry.kind_limit()),
      fixed_(room_width) {
  std::ranges::copy_if(registry.kinds(), std::back_inserter(loose_kinds_),
                       [&](Kind kind) { return !registry[kind].info->has(kFixed); });
}

Instance& Population::adopt(Kind kind) {
  Instance& instance = *by_kind_[index_of(kind)].emplace_back((*registry_)[kind].behaviour.make());
  instance.kind_ = kind;
  return instance;
}

Instance& Population::add(Kind kind) {
  Instance& instance = adopt(kind);
  instance.id_ = next_id_++;
  return instance;
}

void Population::settle(Instance& instance) {
  instance.before_motion_ = instance.position;
  instance.resting_bounds_ = shape_of(instance).bounds();
  // An instance destroyed before it settled must stay out of the index, since `remove` has already
  // run for it.
  if (instance.destroyed() || !(*registry_)[instance.kind()].info->has(kFixed)) return;

  const Rect& mask = instance.resting_bounds_;
  const Rect picture =
      (*sprites_)[instance.sprite].bounds_at(instance.position, instance.scale, instance.angle);
  fixed_.insert(mask, &instance);
  last_cull_.clear();
  // This only ever grows. A mask from 10 to 20 under a picture from 6 to 23 needs at least 4.
  overhang_ = std::max({overhang_, mask.left - picture.left, picture.right - mask.right,
                        mask.top - picture.top, picture.bottom - mask.bottom});
}

void Population::remove(Instance& instance) {
  instance.life_ = Instance::Life::destroyed;
  if (std::ranges::count(unswept_, instance.kind()) == 0) unswept_.push_back(instance.kind());
  // The index is given the same bounds as in `settle`, so a fixed instance's resting bounds must
  // not change in between.
  if ((*registry_)[instance.kind()].info->has(kFixed)) {
    fixed_.erase(instance.resting_bounds_, &instance);
  }
}

void Population::sweep() {
  for (const Kind kind : unswept_) {
    // This frees the instances, so no reference to one may be kept and no visit to these lists may
    // be under way.
    std::erase_if(by_kind_[index_of(kind)], [](const auto& each) { return each->destroyed(); });
  }
  unswept_.clear();
}

void Population::deactivate(Kind kind) {
  // The instances' states no longer match the last verdicts, so the next cull has to judge whole
  // areas again.
  last_cull_.clear();
  each_active((*registry_)[kind].family, [this](Instance& each) {
    each.life_ = Instance::Life::deactivated;
    if (!(*registry_)[each.kind()].info->has(kFixed))
      each.resting_bounds_ = shape_of(each).bounds();
  });
}

void Population::activate_all() {
  last_cull_.clear();
  for (const auto& list : by_kind_) {
    for (const auto& each : list) {
      if (!each->destroyed()) each->life_ = Instance::Life::active;
    }
  }
}

void Population::cull(std::span<const Rect> dropped, const Rect& kept) {
  // Overlapping `kept` wins over overlapping `dropped`; an instance that overlaps neither stays as
  // it is.
  const auto judge = [&](Instance& instance, const Rect& bounds) {
    if (bounds.overlaps(kept)) {
      instance.life_ = Instance::Life::active;
    } else if (std::ranges::any_of(dropped, [&](const Rect& r) { return bounds.overlaps(r); })) {
      instance.life_ = Instance::Life::deactivated;
    }
  };

  const auto judge_fixed_in = [&](const Rect& area) {
    fixed_.each_in(area, [&](const auto& entry) { judge(*entry.value, entry.bounds); });
  };

  // From one frame to the next the rectangles hardly move, and nearly every verdict stands.
  std::vector<Rect> areas(dropped.begin(), dropped.end());
  areas.push_back(kept);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    // The strips only pick whom to judge; the verdict is still taken against the whole new
    // rectangles.
    if (last_cull_.size() == areas.size()) {
      each_strip_between(last_cull_[i], areas[i], judge_fixed_in);
    } else {
      judge_fixed_in(areas[i]);
    }
  }
  last_cull_ = std::move(areas);

  for (const Kind kind : loose_kinds_) {
    const KindInfo& info = *(*registry_)[kind].info;
    if (info.has(kNeverCulled | kOnGui)) continue;
    for (const auto& each : of(kind)) {
      if (each->destroyed()) continue;
      const bool was_active = each->active();
      // A deactivated instance is judged by the bounds stored when it was last active.
      if (was_active) each->resting_bounds_ = shape_of(*each).bounds();
      judge(*each, each->resting_bounds_);
      // Removal only marks the instance, so the list being walked stays intact.
      if (was_active && !each->active() && info.has(kFleeting)) remove(*each);
    }
  }
}

void Population::save(SnapshotWriter& out) const {
  out(next_id_);
  for (const Kind kind : registry_->kinds()) {
    const auto lives = [](const auto& each) { return !each->destroyed(); };
    // This must count just what the loop below writes, since `load` reads that many.
    out(static_cast<std::uint32_t>(std::ranges::count_if(of(kind), lives)));
    for (const auto& each : of(kind)) {
      if (!lives(each)) continue;
      each->serialize_built_ins(out);
      (*registry_)[kind].behaviour.save(*each, out);
    }
  }
}

void Population::load(SnapshotReader& in, std::size_t path_count) {
  in(next_id_);
  for (const Kind kind : registry_->kinds()) {
    const KindInfo& info = *(*registry_)[kind].info;
    std::uint32_t previous_id = 0;
    for (auto left = in.get<std::uint32_t>(); left > 0; --left) {
      Instance& each = adopt(kind);
      each.serialize_built_ins(in);
      (*registry_)[kind].behaviour.load(each, in);
      each.frame_fresh_ = false;

      // Rising strictly from 0, the ids of a kind can be neither 0 nor repeated, and `add` cannot
      // hand one out again.
      SnapshotReader::expect(previous_id < each.id() && each.id() < next_id_);
      SnapshotReader::expect(index_of(each.sprite) < sprites_->size());
      SnapshotReader::expect(!info.has(kFixed) || (*sprites_)[each.sprite].name == info.sprite);
      SnapshotReader::expect(each.path_ == Instance::kNoPath || index_of(each.path_) < path_count);
      previous_id = each.id();
      // The index and the overhang are not in the snapshot. Settling rebuilds them, and has to
      // follow the check of the sprite that it looks up.
      settle(each);
    }
  }
}

}  // namespace brinco

#include "runtime/population.h"

namespace brinco {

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
  if (instance.destroyed() || !(*registry_)[instance.kind()].info->has(kFixed)) return;

  const Rect mask = shape_of(instance).bounds();
  const Rect picture =
      (*sprites_)[instance.sprite].bounds_at(instance.position, instance.scale, instance.angle);
  fixed_.insert(mask, &instance);
  overhang_ = std::max({overhang_, mask.left - picture.left, picture.right - mask.right,
                        mask.top - picture.top, picture.bottom - mask.bottom});
}

void Population::remove(Instance& instance) {
  instance.life_ = Instance::Life::destroyed;
  if (std::ranges::count(unswept_, instance.kind()) == 0) unswept_.push_back(instance.kind());
  if ((*registry_)[instance.kind()].info->has(kFixed)) {
    fixed_.erase(shape_of(instance).bounds(), &instance);
  }
}

void Population::sweep() {
  for (const Kind kind : unswept_) {
    std::erase_if(by_kind_[index_of(kind)], [](const auto& each) { return each->destroyed(); });
  }
  unswept_.clear();
}

void Population::deactivate(Kind kind) {
  each_active((*registry_)[kind].family,
              [](Instance& each) { each.life_ = Instance::Life::deactivated; });
}

void Population::activate_all() {
  for (const auto& list : by_kind_) {
    for (const auto& each : list) {
      if (!each->destroyed()) each->life_ = Instance::Life::active;
    }
  }
}

void Population::cull(std::span<const Rect> dropped, const Rect& kept) {
  const auto judge = [&](Instance& instance, const Rect& bounds) {
    if (bounds.overlaps(kept)) {
      instance.life_ = Instance::Life::active;
    } else if (std::ranges::any_of(dropped, [&](const Rect& r) { return bounds.overlaps(r); })) {
      instance.life_ = Instance::Life::deactivated;
    }
  };

  Rect concerned = kept;
  for (const Rect& each : dropped) concerned = concerned.joined(each);
  fixed_.each_in(concerned, [&](const auto& entry) { judge(*entry.value, entry.bounds); });

  for (const Kind kind : loose_kinds_) {
    const KindInfo& info = *(*registry_)[kind].info;
    if (info.has(kNeverCulled | kOnGui)) continue;
    for (const auto& each : of(kind)) {
      if (each->destroyed()) continue;
      const bool was_active = each->active();
      judge(*each, shape_of(*each).bounds());
      if (was_active && !each->active() && info.has(kFleeting)) remove(*each);
    }
  }
}

void Population::save(SnapshotWriter& out) const {
  out(next_id_);
  for (const Kind kind : registry_->kinds()) {
    const auto lives = [](const auto& each) { return !each->destroyed(); };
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

      SnapshotReader::expect(previous_id < each.id() && each.id() < next_id_);
      SnapshotReader::expect(each.life_ < Instance::Life::destroyed);
      SnapshotReader::expect(index_of(each.sprite) < sprites_->size());
      SnapshotReader::expect(!info.has(kFixed) || (*sprites_)[each.sprite].name == info.sprite);
      SnapshotReader::expect(each.path_ == Instance::kNoPath || index_of(each.path_) < path_count);
      previous_id = each.id();
      settle(each);
    }
  }
}

}  // namespace brinco

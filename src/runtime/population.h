#pragma once

#include <memory>
#include <span>
#include <vector>

#include "runtime/column_index.h"
#include "runtime/registry.h"

namespace brinco {

// Owns a room's instances, by kind and then by age, and finds them by kind or by place. It runs no
// handlers.
class Population {
 public:
  Population(const Registry& registry, const SpriteTable& sprites, double room_width);

  Instance& add(Kind kind);
  // To be called once an instance has been created: a fixed one now stays where it is.
  void settle(Instance& instance);
  // The instance is gone for everyone at once, but its memory lasts until `sweep`.
  void remove(Instance& instance);
  void sweep();

  std::uint32_t next_id() const { return next_id_; }
  // Exactly this kind, with the deactivated and the destroyed.
  const std::vector<std::unique_ptr<Instance>>& of(Kind kind) const {
    return by_kind_[index_of(kind)];
  }
  std::span<const Kind> loose_kinds() const { return loose_kinds_; }  // those not fixed

  // Visits the active instances of exactly these kinds. Those made meanwhile are left out.
  template <class Visit>
  void each_active(std::span<const Kind> kinds, Visit visit) const {
    const std::uint32_t newcomers = next_id_;
    for (const Kind kind : kinds) {
      const auto& list = of(kind);
      // By index, because a visit may add to the list.
      for (std::size_t i = 0; i < list.size() && list[i]->id() < newcomers; ++i) {
        if (list[i]->active()) visit(*list[i]);
      }
    }
  }

  // Visits the active fixed instances whose masks' bounds overlap `area`, in no particular order.
  template <class Visit>
  void each_fixed_in(const Rect& area, Visit visit) const {
    fixed_.each_in(area, [&](const auto& entry) {
      if (entry.value->active()) visit(*entry.value);
    });
  }
  // How far any fixed instance's picture reaches beyond its mask.
  double overhang() const { return overhang_; }

  Shape shape_of(const Instance& instance) const {
    return (*sprites_)[instance.sprite].mask_at(instance.position, instance.scale, instance.angle);
  }

  void deactivate(Kind kind);
  void activate_all();
  void cull(std::span<const Rect> dropped, const Rect& kept);

  void save(SnapshotWriter& out) const;
  void load(SnapshotReader& in, std::size_t path_count);

 private:
  Instance& adopt(Kind kind);

  const Registry* registry_;
  const SpriteTable* sprites_;
  std::vector<std::vector<std::unique_ptr<Instance>>> by_kind_;
  std::vector<Kind> loose_kinds_;
  std::vector<Kind> unswept_;
  ColumnIndex<Instance*> fixed_;
  std::vector<Rect> last_cull_;  // its rectangles, while its verdicts on fixed instances all stand
  double overhang_ = 0;
  std::uint32_t next_id_ = 1;
};

}  // namespace brinco

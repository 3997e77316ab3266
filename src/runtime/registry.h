#pragma once

#include <functional>
#include <span>
#include <vector>

#include "runtime/behaviour.h"
#include "runtime/catalogue.h"

namespace brinco {

// A game's rules: which class serves each kind, and what each room does when it is entered.
class Registry {
 public:
  using SetUp = std::function<void(Game&)>;

  // What is known of one kind, with inheritance worked out.
  struct Entry {
    const KindInfo* info = nullptr;  // null for a number that no kind has
    std::vector<Kind> family;        // the kind and its descendants, by number
    Behaviour behaviour = behaviour_of<Instance>();
    std::vector<Kind> touchable;        // the kinds that it names in `reacts_to`
    std::vector<Kind> loose_touchable;  // those of them and their descendants that are not fixed

    // `on_collision` runs for overlaps with these kinds and their descendants.
    void reacts_to(std::vector<Kind> kinds) { touchable = std::move(kinds); }
  };

  // `define` makes the calls to `add` and `set_up`. A kind that it passes over behaves as its
  // parent does, or not at all.
  Registry(const Catalogue& catalogue, const std::function<void(Registry&)>& define);

  // Each instance of `kind` will be a T, constructed from a copy of `arguments`. To hand a table's
  // row to a class that keeps a reference to it, pass std::cref(row).
  template <class T, class... Arguments>
  Entry& add(Kind kind, Arguments... arguments) {
    return add(kind, behaviour_of<T>(arguments...));
  }
  void set_up(Room room, SetUp set_up) { set_ups_[index_of(room)] = std::move(set_up); }

  const Catalogue& catalogue() const { return catalogue_; }
  const Entry& operator[](Kind kind) const { return entries_[index_of(kind)]; }
  const SetUp& set_up_of(Room room) const { return set_ups_[index_of(room)]; }

  std::size_t kind_limit() const { return entries_.size(); }  // above every kind's number
  bool knows(Kind kind) const;
  bool is_a(Kind kind, Kind ancestor) const;
  // The nearest of `other` and its ancestors that `kind` reacts to.
  std::optional<Kind> reaction(Kind kind, Kind other) const;

  // By number, which is the order in which kinds run.
  std::span<const Kind> kinds() const { return kinds_; }
  std::span<const Kind> kinds_handling(Event event) const { return handling_[index_of(event)]; }

 private:
  Entry& add(Kind kind, Behaviour behaviour);
  void inherit(Kind kind);
  void list_loose_touchable(Kind kind);

  const Catalogue& catalogue_;
  std::vector<Entry> entries_;
  std::vector<bool> defined_;
  std::vector<SetUp> set_ups_;
  std::vector<Kind> kinds_;
  std::array<std::vector<Kind>, kEventCount> handling_;
};

}  // namespace brinco

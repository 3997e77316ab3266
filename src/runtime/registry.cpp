/*
 * Turns a catalogue and a game's definitions into one entry per kind number, with inheritance
 * settled once, so that later questions are look-ups or short walks up the parents. The
 * constructor's order matters: entries exist before `define` fills them, and every kind has
 * inherited before the lists of touchable kinds and of event handlers are built from the results.
 */
#include "runtime/registry.h"

#include <stdexcept>

namespace brinco {

Registry::Registry(const Catalogue& catalogue, const std::function<void(Registry&)>& define)
    : catalogue_(catalogue), set_ups_(catalogue.rooms.size()) {
  for (const KindInfo& info : catalogue.kinds) {
    if (knows(info.kind)) throw std::logic_error(std::string(info.name) + " shares its number");
    // Numbers may have gaps; an entry in a gap keeps a null `info`.
    entries_.resize(std::max(entries_.size(), index_of(info.kind) + 1));
    entries_[index_of(info.kind)].info = &info;
    kinds_.push_back(info.kind);
  }
  // `inherit` then runs by number, so each family comes out sorted, as the binary search in `is_a`
  // needs.
  std::ranges::sort(kinds_);
  defined_.resize(entries_.size());

  define(*this);

  for (const Kind kind : kinds_) inherit(kind);
  for (const Kind kind : kinds_) {
    list_loose_touchable(kind);
    for (std::size_t event = 0; event < kEventCount; ++event) {
      if ((*this)[kind].behaviour.events[event]) handling_[event].push_back(kind);
    }
  }
}

Registry::Entry& Registry::add(Kind kind, Behaviour behaviour) {
  Entry& entry = entries_[index_of(kind)];
  entry.behaviour = std::move(behaviour);
  defined_[index_of(kind)] = true;
  return entry;
}

// Joins the families of its ancestors, and takes its behaviour from the nearest that has one.
void Registry::inherit(Kind kind) {
  Entry& entry = entries_[index_of(kind)];
  bool settled = false;
  for (std::optional<Kind> next = kind; next; next = (*this)[*next].info->parent) {
    Entry& ancestor = entries_[index_of(*next)];
    ancestor.family.push_back(kind);
    // The walk goes on after the behaviour is found, because the kind still has to join the
    // families further up.
    if (settled || !defined_[index_of(*next)]) continue;
    entry.behaviour = ancestor.behaviour;
    entry.touchable = ancestor.touchable;
    settled = true;
  }
}

void Registry::list_loose_touchable(Kind kind) {
  Entry& entry = entries_[index_of(kind)];
  if (entry.touchable.empty()) return;
  std::ranges::copy_if(kinds_, std::back_inserter(entry.loose_touchable), [&](Kind other) {
    return !(*this)[other].info->has(kFixed) && reaction(kind, other);
  });
}

bool Registry::knows(Kind kind) const {
  return index_of(kind) < entries_.size() && (*this)[kind].info != nullptr;
}

bool Registry::is_a(Kind kind, Kind ancestor) const {
  return std::ranges::binary_search((*this)[ancestor].family, kind);
}

std::optional<Kind> Registry::reaction(Kind kind, Kind other) const {
  const std::vector<Kind>& touchable = (*this)[kind].touchable;
  std::optional<Kind> next = other;
  // When only the grandparent of `other` is listed, two steps up return it. Past the topmost
  // ancestor the result is empty.
  while (next && std::ranges::find(touchable, *next) == touchable.end()) {
    next = (*this)[*next].info->parent;
  }
  return next;
}

}  // namespace brinco

/*
 * Queues changes of buttons and keys in `set`, and lets one through per switch each time
 * `begin_frame` runs.
 */
#include "runtime/input.h"

#include <utility>

namespace brinco {

void Switch::set(bool down) {
  // Repeats are not counted, so waiting changes alternate and flipping `held_` replays them in
  // order.
  if (std::exchange(down_, down) != down) ++waiting_;
}

void Switch::begin_frame() {
  changed_ = waiting_ > 0;
  if (!changed_) return;
  held_ = !held_;
  --waiting_;
}

template <class Visit>
void Input::each_switch(Visit visit) {
  for (Pointer& pointer : pointers) {
    visit(pointer.primary);
    visit(pointer.secondary);
  }
  std::ranges::for_each(keys_, visit);
}

void Input::release_everything() {
  each_switch([](Switch& each) { each.set(false); });
}

void Input::begin_frame() {
  each_switch([](Switch& each) { each.begin_frame(); });
  // Asked after the switches have moved, so the new frame's state decides.
  release_repeated_ = std::exchange(release_owed_, false) && !any_held(Button::primary) &&
                      !any_held(Button::secondary);
}

}  // namespace brinco

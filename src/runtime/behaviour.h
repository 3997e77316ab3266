#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "runtime/fields.h"
#include "runtime/instance.h"

namespace brinco {

// The stages that visit only the kinds with a handler for them.
enum class Event {
  begin_step,
  alarm,
  pointer,  // any that depends on the pointer being over the instance
  input,
  step,
  boundary,
  collision,
  end_step,
  animation_end,
  draw_begin,
  draw,
  draw_gui,
  room_end,
};
constexpr std::size_t kEventCount = index_of(Event::room_end) + 1;

// What the runtime needs to know of a class derived from Instance.
struct Behaviour {
  std::function<std::unique_ptr<Instance>()> make;
  void (*save)(Instance&, SnapshotWriter&) = nullptr;
  void (*load)(Instance&, SnapshotReader&) = nullptr;
  std::vector<Field> (*fields)(Instance&) = nullptr;
  std::bitset<kEventCount> events;

  bool handles(Event event) const { return events[index_of(event)]; }
};

// A pointer to an inherited member has the type of the class that declared it.
template <class Class, class Signature>
constexpr bool overridden(Signature Class::*) {
  return !std::is_same_v<Class, Instance>;
}

template <class T>
std::bitset<kEventCount> events_of() {
  const bool pointer = overridden(&T::on_pointer_held) || overridden(&T::on_pointer_pressed) ||
                       overridden(&T::on_pointer_released) || overridden(&T::on_pointer_leave);
  std::bitset<kEventCount> events;
  const auto set = [&](Event event, bool handled) { events[index_of(event)] = handled; };
  set(Event::begin_step, overridden(&T::on_begin_step));
  set(Event::alarm, overridden(&T::on_alarm));
  set(Event::pointer, pointer);
  set(Event::input,
      pointer || overridden(&T::on_global_pointer_released) || overridden(&T::on_key_released));
  set(Event::step, overridden(&T::on_step));
  set(Event::boundary, overridden(&T::on_outside_room) || overridden(&T::on_room_boundary) ||
                           overridden(&T::on_view_boundary));
  set(Event::collision, overridden(&T::on_collision));
  set(Event::end_step, overridden(&T::on_end_step));
  set(Event::animation_end, overridden(&T::on_animation_end));
  set(Event::draw_begin, overridden(&T::on_draw_begin));
  set(Event::draw, overridden(&T::on_draw));
  set(Event::draw_gui, overridden(&T::on_draw_gui));
  set(Event::room_end, overridden(&T::on_room_end));
  return events;
}

// Every instance is constructed from a copy of `arguments`.
template <class T, class... Arguments>
Behaviour behaviour_of(Arguments... arguments) {
  return {
      .make = [=] { return std::make_unique<T>(arguments...); },
      .save = [](Instance& self, SnapshotWriter& out) { static_cast<T&>(self).serialize(out); },
      .load = [](Instance& self, SnapshotReader& in) { static_cast<T&>(self).serialize(in); },
      .fields = [](Instance& self) { return fields_of(static_cast<T&>(self)); },
      .events = events_of<T>(),
  };
}

}  // namespace brinco

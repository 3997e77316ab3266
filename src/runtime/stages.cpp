/*
 * Carries out the steps of a frame on the instances of a room: alarms, input, motion, boundaries,
 * collisions and animation. Most go through `each_handling` with the event concerned and call the
 * instance's handlers with the game. A handler may end its own instance or make new ones, so
 * `active()` is asked again between handlers, and collisions and animation set newcomers apart by
 * their ids. `collide` relies on `move` having stored the position to go back to.
 */
#include "runtime/stages.h"

#include <utility>

namespace brinco {

void Stages::run(Event event, void (Instance::*handler)(Game&)) {
  each_handling(event, [&](Instance& instance) { (instance.*handler)(game_); });
}

void Stages::tick_alarms() {
  each_handling(Event::alarm, [](Instance& instance) { instance.alarms.tick(); });
}

void Stages::ring_alarms() {
  each_handling(Event::alarm, [&](Instance& instance) {
    if (!instance.alarms.any_running()) return;
    // A handler that ends the instance also ends the loop, so its later alarms do not ring.
    for (int alarm = 0; alarm < Alarms::kCount && instance.active(); ++alarm) {
      if (instance.alarms.ring(alarm)) instance.on_alarm(game_, alarm);
    }
  });
}

void Stages::deliver(const Input& input) {
  // A release counts here wherever the pointer is, unlike the one in `deliver_pointers`, which has
  // to be over the instance.
  const bool released =
      input.any_released(Button::primary) || input.any_released(Button::secondary);
  each_handling(Event::input, [&](Instance& instance) {
    if (registry_[instance.kind()].behaviour.handles(Event::pointer)) {
      deliver_pointers(input, instance);
    }
    if (released && instance.active()) instance.on_global_pointer_released(game_);
    for (const Key key : kKeys) {
      if (input.key(key).released() && instance.active()) instance.on_key_released(game_, key);
    }
  });
}

void Stages::deliver_pointers(const Input& input, Instance& instance) {
  // Taken once, before any handler runs, so every pointer is tested against the same place.
  const Shape shape = scene_.population.shape_of(instance);
  const bool on_gui = registry_[instance.kind()].info->has(kOnGui);
  bool held = false;
  bool pressed = false;
  bool released = false;
  bool hovered = false;
  for (const Pointer& pointer : input.pointers) {
    const Switch& button = pointer.primary;
    const bool is_mouse = &pointer == input.pointers.data();
    // The first pointer is the mouse, which can hover with no button down. Any other counts only
    // while it is held or on the frame of its release.
    if (!is_mouse && !button.held() && !button.released()) continue;
    // A pointer halfway across the screen is halfway across the GUI too, wherever the view is;
    // other instances are tested in room coordinates.
    const Vec2 point = on_gui ? pointer.position * registry_.catalogue().gui_size / kScreenSize
                              : scene_.view.from_screen(pointer.position);
    if (!shape.contains(point)) continue;
    held |= button.held();
    pressed |= button.pressed();
    released |= button.released();
    hovered = true;
  }

  // Stores this frame's hover and compares it with the last, before a handler can end the
  // instance. A touch lifted over the instance still hovers on that frame, so its leaving is told
  // one frame later.
  const bool left = std::exchange(instance.hovered_, hovered) && !hovered;
  if (held) instance.on_pointer_held(game_);
  if (pressed && instance.active()) instance.on_pointer_pressed(game_);
  if (released && instance.active()) instance.on_pointer_released(game_);
  if (left && instance.active()) instance.on_pointer_leave(game_);
}

void Stages::move() {
  const Population& population = scene_.population;
  population.each_active(population.loose_kinds(), [&](Instance& instance) {
    // `react` puts the instance back here if it runs into a solid.
    instance.before_motion_ = instance.position;
    if (instance.path_ == Instance::kNoPath) {
      // Gravity comes first, so from rest a gravity of 0.5 moves the instance by 0.5, then by 1.
      instance.velocity += instance.gravity;
      instance.position += instance.velocity;
    } else {
      const Path& path = assets_.room(scene_.room).paths[instance.path_];
      // Wraps round at the end: on a path of length 100, a distance of 98 and a speed of 5 give 3.
      instance.path_distance_ =
          std::fmod(instance.path_distance_ + instance.path_speed_, path.length());
      instance.position = path.point_at(instance.path_distance_);
    }
  });
  for (auto& [depth, system] : scene_.particles) system.advance();
  scene_.background_shift += scene_.background_speed;
}

void Stages::test_boundaries() {
  const Rect room = Rect::at({}, scene_.size);
  each_handling(Event::boundary, [&](Instance& instance) {
    // Measured once, so a handler that moves the instance does not change the later tests. In a
    // room 100 wide, bounds from 90 to 110 only cross the boundary, while bounds from 120 to 140
    // get both room handlers.
    const Rect bounds = scene_.population.shape_of(instance).bounds();
    const bool in_room = room.contains(bounds);
    if (!in_room && !room.overlaps(bounds)) instance.on_outside_room(game_);
    if (!in_room && instance.active()) instance.on_room_boundary(game_);
    if (!scene_.view.rect().contains(bounds) && instance.active()) instance.on_view_boundary(game_);
  });
}

void Stages::collide() {
  // Ids from here on belong to instances made by reactions during this pass, which are dropped
  // from the contacts below.
  const std::uint32_t newcomers = scene_.population.next_id();
  std::vector<Contact> contacts;
  each_handling(Event::collision, [&](Instance& instance) {
    contacts.clear();
    gather_contacts(instance, contacts);
    std::erase_if(contacts, [&](const Contact& each) { return each.other->id() >= newcomers; });
    // Gives the handlers a fixed order, whatever order the contacts were found in, and puts equal
    // `touched` kinds side by side, which `react` needs to tell repeats.
    std::ranges::sort(contacts, {}, [](const Contact& each) {
      return std::pair(each.touched, each.other->id());
    });
    react(instance, contacts);
  });
}

void Stages::gather_contacts(const Instance& instance, std::vector<Contact>& contacts) const {
  const Population& population = scene_.population;
  const Shape mask = population.shape_of(instance);
  // Contacts are only collected here; the handlers run later, once both walks over the population
  // are over.
  const auto test = [&](Instance& other) {
    if (&other == &instance || !overlap(mask, population.shape_of(other))) return;
    if (const auto touched = registry_.reaction(instance.kind(), other.kind())) {
      contacts.push_back({*touched, &other});
    }
  };
  population.each_fixed_in(mask.bounds(), test);
  population.each_active(registry_[instance.kind()].loose_touchable, test);
}

void Stages::react(Instance& instance, std::span<const Contact> contacts) {
  const auto solid = [&](const Contact& contact) {
    return registry_[contact.other->kind()].info->has(kSolid);
  };
  // Before any reaction: one that makes a new instance here must not make it inside the solid.
  if (std::ranges::any_of(contacts, solid)) instance.position = instance.before_motion_;

  std::optional<Kind> last_solid;
  for (const Contact& contact : contacts) {
    if (!instance.active() || !contact.other->active()) continue;
    // Among solids with the same `touched`, only the first still active gets a reaction: an
    // instance across two such tiles, with ids 3 and 7, collides with 3 alone. Contacts that are
    // not solid all react, and leave `last_solid` as it is.
    if (solid(contact) && std::exchange(last_solid, contact.touched) == contact.touched) continue;
    instance.on_collision(game_, contact.touched, *contact.other);
  }
}

void Stages::animate() {
  const std::uint32_t newcomers = scene_.population.next_id();
  for (const Kind& kind : registry_.kinds()) {
    if (scene_.population.of(kind).empty()) continue;
    const Registry::Entry& entry = registry_[kind];
    // Nothing could change for such a kind, so its instances are not walked at all.
    const bool still = entry.info->has(kFixed) && !entry.behaviour.handles(Event::animation_end) &&
                       assets_.sprites()[assets_.sprite_of(kind)].frames == 1;
    if (still) continue;
    // By index, to reach a successor that an animation's end makes: its first frame is this one.
    const auto& instances = scene_.population.of(kind);
    for (std::size_t i = 0; i < instances.size(); ++i) {  // NOLINT(modernize-loop-convert)
      Instance& instance = *instances[i];
      if (!instance.active()) continue;
      // An instance made during this pass, or one whose frame is marked fresh, skips one advance,
      // so its first frame is not passed over.
      if (instance.id() < newcomers && !instance.frame_fresh_) advance_animation(instance);
      instance.frame_fresh_ = false;
    }
  }
}

void Stages::advance_animation(Instance& instance) {
  if (instance.animation_speed == 0) return;
  const double frames = assets_.sprites()[instance.sprite].frames;
  instance.frame_ += instance.animation_speed;
  const bool forward = instance.animation_speed > 0;
  if (forward ? below(instance.frame_, frames) : !below(instance.frame_, 0)) return;
  // With 4 frames, 4.5 wraps to 0.5 and, played backwards, -0.25 wraps to 3.75. The tolerance
  // makes a sum of fractions that falls a hair short of 4 wrap as well. This comes before the
  // handler, which thus finds the wrapped frame.
  instance.frame_ -= frames * std::floor((instance.frame_ + kTolerance) / frames);
  instance.on_animation_end(game_);
}

}  // namespace brinco

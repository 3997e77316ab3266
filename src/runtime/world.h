#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "runtime/effects.h"
#include "runtime/scene.h"

namespace brinco {

// The running room, as handlers see it. Whatever takes a kind also reaches its descendants, and
// sees only active instances.
class World {
 public:
  // `game` is only passed on to handlers. The first frame enters the catalogue's first room.
  World(Game& game, const Registry& registry, const Assets& assets, const Random& random);

  // Instances. `on_create` and `on_destroy` run inside the call.
  Instance& create(Kind kind, Vec2 position = {});
  void destroy(Instance& instance);
  void destroy_all(Kind kind);

  Instance* first(Kind kind) const;
  bool exists(Kind kind) const { return first(kind) != nullptr; }
  int count(Kind kind) const;
  int count_all() const;
  template <class Visit>
  void each(Kind kind, Visit visit) const {
    scene_.population.each_active(registry_[kind].family, visit);
  }

  // A deactivated instance is frozen, unseen and untouchable until it is activated again.
  void deactivate(Kind kind) { scene_.population.deactivate(kind); }
  void activate_all() { scene_.population.activate_all(); }
  // Deactivates what overlaps any of `dropped`, then activates what overlaps `kept`.
  void cull(std::span<const Rect> dropped, const Rect& kept) {
    scene_.population.cull(dropped, kept);
  }

  // Space. The tests ask about the instance's mask moved by `offset`.
  Shape shape_of(const Instance& instance) const { return scene_.population.shape_of(instance); }
  bool solid_at(const Instance& instance, Vec2 offset) const;
  bool meets(const Instance& instance, Kind kind, Vec2 offset) const;
  // Moves along `direction` until flush with a solid, at most `limit` pixels. Only the far end is
  // probed, so the limit has to be shorter than the instance.
  void move_to_contact(Instance& instance, Vec2 direction, double limit) const;
  // Puts the instance on one of the room's paths, to go along it over and over.
  void follow_path(Instance& instance, std::string_view path_name, double speed) const;

  // Rooms. A change waits for the frame to end; the last one asked for is made.
  Room room() const { return scene_.room; }
  Vec2 room_size() const { return scene_.size; }
  void go_to(Room room);
  void go_to_next_room() { go_to(static_cast<Room>(index_of(room()) + 1)); }
  void restart_room() { go_to(room()); }
  void stay();  // calls off the change that is waiting
  // Changes to a scene read from a snapshot, and then calls `on_arrival`.
  void restore(Scene scene, std::function<void()> on_arrival);
  void end_game() { ended_ = true; }
  bool ended() const { return ended_; }

  // The picture.
  View& view() { return scene_.view; }
  const View& view() const { return scene_.view; }
  void tint_tiles(int depth, Colour colour);
  void shift_tiles(int depth, Vec2 by);
  void set_background_speed(double speed) { scene_.background_speed = speed; }
  ParticleSystem& particles(int depth) { return scene_.particles[depth]; }
  void burst(const ParticleType& type, Vec2 position, int count, int depth);
  void play(const Effect& effect, Vec2 position);

  // For whoever runs the game.
  void run_frame(const Input& input, Canvas& canvas);
  void change_scene_now();  // makes the change that is waiting, if there is one
  void close();             // ends the room, for a game that runs no further frame
  const Scene& scene() const { return scene_; }
  const Registry& registry() const { return registry_; }
  const Assets& assets() const { return assets_; }

 private:
  struct Arrival {
    Scene scene;
    std::function<void()> on_arrival;
  };

  Instance& create(const Placement& placement);
  void enter(Room room);
  void end_room();
  template <class Visit>
  void each_overlap(const Instance& instance, Vec2 offset, std::span<const Kind> kinds,
                    Visit visit) const;

  Game& game_;
  const Registry& registry_;
  const Assets& assets_;
  Random particle_random_;  // a copy, so that what is only for show never changes a run
  std::vector<Kind> solid_kinds_;
  ParticleSprites particle_sprites_{};
  Scene scene_;
  std::optional<Room> next_room_ = Room{};
  std::optional<Arrival> next_scene_;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace brinco

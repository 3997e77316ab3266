#pragma once

#include "runtime/scene.h"

namespace brinco {

// The stages of a frame, up to the drawing. Within each, instances run by kind number and then by
// age, and one that is made meanwhile sits it out.
class Stages {
 public:
  Stages(Game& game, const Registry& registry, const Assets& assets, Scene& scene)
      : game_(game), registry_(registry), assets_(assets), scene_(scene) {}

  void run(Event event, void (Instance::*handler)(Game&));
  void tick_alarms();
  void ring_alarms();
  void deliver(const Input& input);
  void move();
  void test_boundaries();
  void collide();
  void animate();

 private:
  struct Contact {
    Kind touched;
    Instance* other;
  };

  template <class Visit>
  void each_handling(Event event, Visit visit) {
    scene_.population.each_active(registry_.kinds_handling(event), visit);
  }
  void deliver_pointers(const Input& input, Instance& instance);
  void gather_contacts(const Instance& instance, std::vector<Contact>& contacts) const;
  void react(Instance& instance, std::span<const Contact> contacts);
  void advance_animation(Instance& instance);

  Game& game_;
  const Registry& registry_;
  const Assets& assets_;
  Scene& scene_;
};

}  // namespace brinco

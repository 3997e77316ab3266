#pragma once

#include "menus/panels.h"

// The small pieces that several screens share.
namespace brinco {

// Stays at one point, wherever the room places it.
class Pinned : public Instance {
 public:
  explicit Pinned(Vec2 point) : point_(point) {}

  void on_step(Game&) override { position = point_; }

 private:
  Vec2 point_;
};

// A title that flickers in size, and answers a tap with an advertisement.
class PulsingHeading : public Slider {
 public:
  void on_create(Game& game) override;
  void on_alarm(Game& game, int alarm) override;
  void on_pointer_released(Game& game) override { request_interstitial(game.ads); }
};

// The page `step` (1 or -1) away from `page`, in a ring of pages numbered from 1. A page that is
// not in the ring stays as it is.
int turn_page(int page, int step, int pages);

}  // namespace brinco

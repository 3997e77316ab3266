#pragma once

#include "player/runner.h"

namespace brinco {

// A runner that shows itself, and heeds only floor blocks and teleport A. Nothing creates one: it
// works where a room places it.
class Controller : public Runner {
 public:
  // `mode_code` is what it leaves in the teleport.
  explicit Controller(int mode_code) : mode_code_(mode_code) {}

  void on_create(Game& game) override;
  void on_collision(Game& game, Kind touched, Instance& other) override;

 protected:
  static constexpr int kTrailCap = 6;

  virtual void land(Game& game);
  // What each of them does in every step.
  void keep_up(Game& game);
  void take_view_in_menus(Game& game) const;

 private:
  int mode_code_;
};

}  // namespace brinco

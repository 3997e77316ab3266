#pragma once

#include "player/player.h"

namespace brinco {

// Jumps while a touch is held on a surface, and turns in the air.
class Cube : public Player {
 public:
  using Player::Player;

  void on_create(Game& game) override;
  void on_begin_step(Game& game) override;
  void on_step(Game& game) override;
  void on_end_step(Game& game) override;

 private:
  void fall_and_turn(Game& game);
  void rise(Game& game);
  void fly_straight(State& state);
};

}  // namespace brinco

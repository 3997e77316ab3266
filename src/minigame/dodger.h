#pragma once

#include "core/context.h"

namespace brinco {

enum class Move { none, left, right, down, up, up_left, up_right, down_right, down_left };

// One step of a move on each axis: -1, 0 or 1.
constexpr Vec2 axes_of(Move move) {
  constexpr Vec2 kAxes[] = {{0, 0},   {-1, 0}, {1, 0}, {0, 1}, {0, -1},
                            {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  return kAxes[index_of(move)];
}

// The mini-game's player. The keys steer it until the joystick is first pressed.
class Dodger : public Instance {
 public:
  void on_begin_step(Game& game) override;
  void on_step(Game& game) override;
  void on_room_boundary(Game& game) override;
  void on_collision(Game& game, Kind touched, Instance& other) override;
  void on_destroy(Game& game) override;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(bounded(CEREAL_NVP(mueve), Move::none, Move::down_left));
  }

  Move mueve = Move::none;  // kept up until something else steers

 private:
  void steer_by_keys(const Game& game);
  void die(World& world);
};

}  // namespace brinco

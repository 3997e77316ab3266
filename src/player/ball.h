#pragma once

#include "player/player.h"

namespace brinco {

// Flips the game's gravity from a surface, once per touch. Size portals change only its icon.
class Ball : public Player {
 public:
  using Player::Player;

  void on_begin_step(Game& game) override;
  void on_step(Game& game) override;
  void land(Game& game, Kind block) override;

  template <class Archive>
  void serialize(Archive& archive) {
    Player::serialize(archive);
    archive(CEREAL_NVP(salto));
  }

 private:
  bool salto = false;  // it has flipped during this touch
};

}  // namespace brinco

#pragma once

#include "core/context.h"

namespace brinco {

// What all the enemies share: they are red while they can kill, and they burst when removed.
class Enemy : public Instance {
 public:
  void on_end_step(Game& game) override;
  void on_draw(Game& game, Canvas& canvas) override;
  void on_destroy(Game& game) override;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(CEREAL_NVP(activado));
  }

  bool activado = true;  // deadly to the touch
};

}  // namespace brinco

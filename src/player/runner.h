#pragma once

#include "core/context.h"

namespace brinco {

constexpr double kGravity = 1.4;  // px per frame per frame

// How far ahead a block kills; px. Which test a mode makes, and when, is its own.
constexpr double kNearReach = 8;
constexpr double kFarReach = 10;

constexpr double kSmall = 0.25;
constexpr double kNormalSize = 0.5;
constexpr double kLarge = 0.75;

// The moves that the players and the controllers are made of. A runner takes its x from the pacer,
// and itself moves only up and down.
class Runner : public Instance {
 public:
  void die(Game& game);

  template <class Archive>
  void serialize(Archive& archive) {
    archive(bounded(CEREAL_NVP(tamano), kSmall, kLarge));
  }

  double tamano = kNormalSize;  // the size: small, normal or large

 protected:
  // Dies if it would overlap such a block `reach` pixels further on.
  void die_against(Game& game, Kind block, double reach);

  // This looks down the screen whichever way gravity points, so a runner under a ceiling is falling
  // into it all the time, and one on a floor stays there when gravity reverses.
  bool airborne(const Game& game) const { return !game.world.solid_at(*this, {0, 1}); }
  // Whether a solid lies within `reach` pixels on the side that gravity pulls to.
  bool grounded(const Game& game, double reach = 1) const {
    return game.world.solid_at(*this, {0, reach * game.state.gravedad});
  }
  void fall_if_airborne(const Game& game);

  // The runtime has put it back to where it was before it moved into a block.
  void come_to_rest(Game& game);
  void close_gap(Game& game, double reach_along_motion);

  // A mask a little tighter than the size: for the 100 px masks, as tall as the cube's.
  void use_tight_mask();
  void carry_flame(const World& world) const;
  void leave_trail(Game& game, int cap) const;
  void leave_square(Game& game, Kind square, int cap) const;
};

}  // namespace brinco

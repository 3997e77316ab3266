#pragma once

#include "tests/support/rig.h"

namespace brinco {

// A level that holds only a pacer, a cover and a floor, for a test to add a few objects to.
class Course : public Rig {
 public:
  static constexpr Room kRoom = Room::NIVEL_02;
  static constexpr Vec2 kSize{6000, 1000};
  static constexpr double kFloorTop = 800;
  static constexpr double kRestingY = kFloorTop - 22.5;  // of a player of normal size
  static constexpr Vec2 kStart{500, kRestingY - 4};

  // Without a floor if `floor` is empty.
  explicit Course(std::optional<Kind> floor = Kind::O_PISO_01, const Options& options = {});

  void put(Kind kind, Vec2 position, Vec2 scale = {1, 1}) { place(kRoom, {kind, position, scale}); }
  // A row of single blocks, as long as the room, whose tops are at `top`.
  void lay(Kind block, double top);

  // Enters the level as from a menu, and runs until the cube has landed and the pacer is moving.
  void start();
  // Makes a level object whose mask is centred on the player, and runs one frame.
  Instance& meet(Kind kind);

  Instance& player() const { return the(Kind::O_CONTROL_PLAYERS_ALV_XD); }
  Instance& pacer() const { return the(Kind::object294); }
  bool dead() const { return !list(Kind::O_MUERTE_01).empty(); }
};

}  // namespace brinco

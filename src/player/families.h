#pragma once

namespace brinco {

// What a reaction does to the angle of the player's icon.
enum class Turn {
  none,
  upright,  // to 0
  negate,
  negate_by_touch,  // but not when the mouse's right button is what is held
  reflect,          // to 180 minus what it was
  upside_down,      // to 180; but to 0 when the right button brings back normal gravity
};

// One value for each family of players.
template <class T>
struct PerFamily {
  T basic{};  // the cube, ship, UFO and ball; the wave too
  T slots_6_7{};
  T slot_8{};  // the second ball too
};

// Every player reacts to the same level objects through the same code. These are all the ways in
// which they differ. Levels may rely on any of them, however odd.
struct Family {
  // The show. A plain player makes no bursts, rays, streaks or colour flashes, leaves special cube
  // 4 alone, and adds a glow where the others replay the level's. Of the mode portals, only its
  // own glows.
  bool plain = false;
  // At the direction, mirror, size and gravity portals: always a burst and a glow, never a ray.
  bool uniform_portal_effects = false;

  // The icon.
  Turn PerFamily<Turn>::*orb_turn = &PerFamily<Turn>::basic;
  Turn gravity_portal_turn = Turn::upright;

  // The play.
  bool jump_orbs_rest_until_let_go = true;        // their 30 frames start at the last held contact
  bool normal_gravity_portal_fires_once = false;  // however long the contact lasts
  bool strong_gravity_pad_rests = false;          // or else it flips on every frame of contact
  bool turning_pads_turn_the_pacer = false;       // or else the run goes on the old way for now
  bool reversed_straight_orb_needs_cube = true;   // for its ring and flame; both are at the player
};

inline constexpr Family kBasicFamily{};

inline constexpr Family kWaveFamily{
    .uniform_portal_effects = true,
    .gravity_portal_turn = Turn::none,
    .normal_gravity_portal_fires_once = true,
};

inline constexpr Family kSlots6And7Family{
    .plain = true,
    .orb_turn = &PerFamily<Turn>::slots_6_7,
    .gravity_portal_turn = Turn::negate,
};

inline constexpr Family kSlot8Family{
    .plain = true,
    .orb_turn = &PerFamily<Turn>::slot_8,
    .gravity_portal_turn = Turn::negate,
    .jump_orbs_rest_until_let_go = false,
    .strong_gravity_pad_rests = true,
    .turning_pads_turn_the_pacer = true,
    .reversed_straight_orb_needs_cube = false,
};

}  // namespace brinco

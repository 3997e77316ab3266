#pragma once

#include <functional>
#include <map>

#include "core/trigger.h"
#include "player/player.h"

namespace brinco {

// A player overlapping a level object, in one frame.
struct Contact {
  Game& game;
  Player& player;
  Instance& object;

  const Family& family() const { return player.mode().family; }
  Trigger& trigger() const { return dynamic_cast<Trigger&>(object); }

  // Throws the player away from its floor, or toward it if `speed` is negative.
  void launch(double speed) const { player.velocity.y = -speed * game.state.gravedad; }
  void turn_icon(Turn turn) const;

  // The effects, in the manner of the player's family.
  void glow() const { glow(game.world.view().corner); }
  void glow(Vec2 start) const;  // where a new one stands until it has found the pacer
  void burst() const;
  void ray() const;
};

void replay_glow(const World& world);

// What a player does about each kind of level object.
class Reactions {
 public:
  using Reaction = std::function<void(const Contact&)>;

  void add(Kind kind, Reaction reaction) { by_kind_[kind] = std::move(reaction); }

  // One reaction for a whole table, whose rows each name a `kind`.
  template <class Table, class Row>
  void add(const Table& table, void (*reaction)(const Contact&, const Row&)) {
    for (const Row& row : table) {
      add(row.kind, [&row, reaction](const Contact& contact) { reaction(contact, row); });
    }
  }

  void react(Kind kind, const Contact& contact) const { by_kind_.at(kind)(contact); }
  std::vector<Kind> kinds() const;

 private:
  std::map<Kind, Reaction> by_kind_;
};

const Reactions& reactions();

// Its parts, each in the file of that name.
void add_mode_portals(Reactions& reactions);
void add_orbs(Reactions& reactions);
void add_pads(Reactions& reactions);
void add_speed_portals(Reactions& reactions);
void add_state_portals(Reactions& reactions);
void add_triggers(Reactions& reactions);

}  // namespace brinco

/*
 * Carries a player through a teleport in two stages that share a slot of `telep`. enter_teleport
 * swaps the traveller for a resolver and stores a mode code; when the resolver meets the exit, it
 * reads that code back and creates the matching player kind there.
 */
#include "player/teleports.h"

#include "core/pacer.h"
#include "player/players.h"

namespace brinco {
namespace {

constexpr std::array kPlayersByCode{Kind::O_PLAYER_01, Kind::O_PLAYER_02, Kind::O_PLAYER_03,
                                    Kind::O_PLAYER_04, Kind::O_PLAYER_05, Kind::O_PLAYER_06,
                                    Kind::O_PLAYER_07, Kind::O_PLAYER_08, Kind::O_PLAYER_01};
static_assert(kPlayersByCode.size() == State::kModeCodes);
constexpr Vec2 kArrivalOffset{-50, 0};  // from the exit, whichever way the run goes

class Resolver : public Instance {
 public:
  explicit Resolver(const Teleport& teleport) : teleport_(teleport) {}

  void on_create(Game&) override { scale = teleport_.resolver_scale; }

  void on_collision(Game& game, Kind /*touched*/, Instance& exit) override {
    const int code = game.state.telep[teleport_.slot];
    if (!is_one_of(code, 1, kPlayersByCode.size())) return;
    Instance* pacer = find_pacer(game.world);
    if (teleport_.moves_pacer && pacer != nullptr) pacer->position = exit.position;
    // Codes count from 1, so code 9 reads index 8, which is O_PLAYER_01 again.
    game.world.create(kPlayersByCode[code - 1], exit.position + kArrivalOffset);
    game.world.destroy(*this);
  }

 private:
  const Teleport& teleport_;
};

}  // namespace

void enter_teleport(Game& game, const Teleport& teleport, Instance& traveller, int mode_code) {
  game.world.create(teleport.resolver, traveller.position);
  game.world.destroy(traveller);
  game.state.telep[teleport.slot] = mode_code;
}

void register_teleports(Registry& registry) {
  for (const Teleport& teleport : kTeleports) {
    // The resolver keeps a reference to its table row, which stays valid because kTeleports lives
    // as long as the program.
    registry.add<Resolver>(teleport.resolver, std::cref(teleport)).reacts_to({teleport.exit});
  }
}

}  // namespace brinco

/*
 * Sets up advertising at game start, moves to the next room when the splash animation ends, and
 * fills the state from the profile.
 */
#include "core/core.h"
#include "core/profile.h"
#include "core/settings.h"

namespace brinco {
namespace {

class Splash : public Instance {
 public:
  void on_game_start(Game& game) override {
    game.ads.initialise(settings::kAdUnit, settings::kAdApplication);
  }
  void on_animation_end(Game& game) override { game.world.go_to_next_room(); }
};

class ProfileLoader : public Instance {
 public:
  void on_create(Game& game) override {
    request_interstitial(game.ads);
    // Until this has run the options hold their defaults, so a room that reads them must come
    // later.
    load_profile(game);
  }
  void on_step(Game& game) override { game.desktop.show_cursor(true); }
};

}  // namespace

// The start-up values of the state are its members' initialisers.
void register_start_up(Registry& registry) {
  registry.add<Splash>(Kind::O_INICIO);
  registry.add<ProfileLoader>(Kind::O_NIVELES_QUADRIX_FULL);
}

}  // namespace brinco

/*
 * Gathers the modules' registrations into one registry and locates the asset folder.
 */
#include "game.h"

#include "core/core.h"
#include "level/level.h"
#include "menus/menus.h"
#include "minigame/minigame.h"
#include "player/players.h"
#include "player_extra/extra_players.h"

namespace brinco {

Registry make_registry() {
  return {catalogue(), [](Registry& registry) {
            register_core(registry);
            register_players(registry);
            register_extra_players(registry);
            register_controllers(registry);
            register_level(registry);
            register_menus(registry);
            register_minigame(registry);
          }};
}

std::filesystem::path find_asset_folder() {
  // This link names the running program, so the search does not depend on the working directory.
  const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto installed = programs.parent_path() / "share" / "brinco";
  const auto beside = programs / "assets";
  // A program in /usr/bin gets /usr/share/brinco, unless /usr/bin/assets exists. With neither
  // folder there, the result is still the path beside the program.
  return !exists(beside) && exists(installed) ? installed : beside;
}

}  // namespace brinco

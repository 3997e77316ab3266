/*
 * Holds what the self-drawing runners share: setting up, landing on a floor block, and handing
 * over to teleport A on touching its entry.
 */
#include "player_extra/controller.h"

#include "core/pacer.h"
#include "player/teleports.h"

namespace brinco {

void Controller::on_create(Game& game) {
  keep_pace(game.world, *this);
  game.world.destroy_all(Kind::O_CUBE_PRIMARIO);
  use_tight_mask();
}

void Controller::on_collision(Game& game, Kind touched, Instance& other) {
  if (touched == Kind::O_PISO_01) return land(game);
  game.world.destroy(other);  // unlike a player, it uses the entry up
  // Comes last because it destroys this controller after placing the resolver at its position.
  enter_teleport(game, kTeleportA, *this, mode_code_);
}

void Controller::land(Game& game) {
  come_to_rest(game);
  die_against(game, Kind::O_PISO_01, kNearReach);
}

void Controller::keep_up(Game& game) {
  keep_pace(game.world, *this);
  game.state.xang = 0;
  game.state.teni = tamano;
}

// Sets the followed kind, not this particular instance.
void Controller::take_view_in_menus(Game& game) const {
  if (game.state.juego == RoomType::menu) game.world.view().followed = kind();
}

}  // namespace brinco

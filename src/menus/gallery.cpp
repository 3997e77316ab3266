/*
 * Lets the player page through pictures: the arrows change only `state.ganadores`, and the picture
 * reads it in every step to show the matching frame.
 */
#include "menus/button.h"
#include "menus/menus.h"
#include "menus/widgets.h"

namespace brinco {
namespace {

constexpr int kPictures = State::kPictures;
constexpr Vec2 kFramePoint{960, 550};

template <int Step>
void browse(Game& game, Instance& /*arrow*/) {
  game.state.ganadores = turn_page(game.state.ganadores, Step, kPictures);
}

constexpr ButtonRule kButtons[] = {
    exit_to<Room::O_MENU_GANADORES>(Kind::O_CREDITOS_ICONOS),
    {.kind = Kind::O_RIGTH_WINNERS, .action = browse<1>, .guarded = false},
    {.kind = Kind::O_LEFT_WINNERS, .action = browse<-1>, .guarded = false},
};

class GalleryPicture : public Instance {
 public:
  void on_create(Game&) override { animation_speed = 0; }
  void on_step(Game& game) override {
    // Pictures count from 1 and frames from 0, so picture 3 is frame 2; a value outside 1 to
    // kPictures leaves the frame as it was.
    if (is_one_of(game.state.ganadores, 1, kPictures)) set_frame(game.state.ganadores - 1);
  }
};

}  // namespace

void register_gallery(Registry& registry) {
  add_buttons(registry, kButtons);
  registry.add<GalleryPicture>(Kind::O_GANADOR_01);
  registry.add<Pinned>(Kind::O_FONDO_GANADORES, kFramePoint);
}

}  // namespace brinco

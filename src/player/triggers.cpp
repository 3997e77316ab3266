// What changes the run without moving the player.

#include "core/practice.h"
#include "core/theme.h"
#include "player/reactions.h"

namespace brinco {
namespace {

struct Numbered {
  Kind kind;
  int number;
};

constexpr Numbered kZoomTriggers[] = {
    {Kind::O_ZOOM_1, 1}, {Kind::O_ZOOM_2, 2}, {Kind::O_ZOOM_3, 3}, {Kind::O_ZOOM_4, 4}};

constexpr Numbered kColourTriggers[] = {
    {Kind::O_CAMBIO_COLOR_01, 1},  {Kind::O_CAMBIO_COLOR_02, 2},  {Kind::O_CAMBIO_COLOR_03, 3},
    {Kind::O_CAMBIO_COLOR_04, 4},  {Kind::O_CAMBIO_COLOR_05, 5},  {Kind::O_CAMBIO_COLOR_06, 6},
    {Kind::O_CAMBIO_COLOR_07, 7},  {Kind::O_CAMBIO_COLOR_08, 8},  {Kind::O_CAMBIO_COLOR_09, 9},
    {Kind::O_CAMBIO_COLOR_10, 10}, {Kind::O_CAMBIO_COLOR_11, 11}, {Kind::O_CAMBIO_COLOR_12, 12},
};

// Points at the flag in State to write, so one handler serves both libreview and librevuelo.
struct FollowTrigger {
  Kind kind;
  bool State::*follows;
  bool on;
};

constexpr FollowTrigger kFollowTriggers[] = {
    {Kind::O_LIBREVIEW_0, &State::libreview, false},
    {Kind::O_LIBREVIEW_1, &State::libreview, true},
    {Kind::O_LIBREVUELO_0, &State::librevuelo, false},
    {Kind::O_LIBREVUELO_1, &State::librevuelo, true},
};

// An empty angle keeps the current one, while a spin left at 0 is still written: O_ANGULO_90 gives
// angle 90 and rotacion 0, O_ROTACION_MAS gives rotacion 1 from the present angle, and
// O_ROTACION_CERO just sets rotacion to 0.
struct AngleTrigger {
  Kind kind;
  std::optional<double> angle{};
  int spin = 0;
};

constexpr AngleTrigger kAngleTriggers[] = {
    {.kind = Kind::O_ANGULO_25, .angle = 25},     {.kind = Kind::O_ANGULO_90, .angle = 90},
    {.kind = Kind::O_ANGULO_135, .angle = 135},   {.kind = Kind::O_ANGULO_225, .angle = 225},
    {.kind = Kind::O_ANGULO_270, .angle = 270},   {.kind = Kind::O_ANGULO_315, .angle = 315},
    {.kind = Kind::O_ANGULO_360, .angle = 360},   {.kind = Kind::O_ROTACION_MAS, .spin = 1},
    {.kind = Kind::O_ROTACION_MENOS, .spin = -1}, {.kind = Kind::O_ROTACION_CERO},
};

void use_up(const Contact& contact) { contact.game.world.destroy(contact.object); }

void zoom(const Contact& contact, const Numbered& step) {
  use_up(contact);
  contact.game.state.zoom = step.number;
}

void switch_following(const Contact& contact, const FollowTrigger& trigger) {
  use_up(contact);
  contact.game.state.*trigger.follows = trigger.on;
}

void turn_view(const Contact& contact, const AngleTrigger& trigger) {
  State& state = contact.game.state;
  // This trigger stays in the world after use, so disarming it is what keeps a lasting contact
  // from applying it again.
  if (!contact.trigger().armed()) return;
  state.rotacion = trigger.spin;
  state.angle = trigger.angle.value_or(state.angle);
  contact.trigger().disarm();
}

void change_theme(const Contact& contact, const Numbered& theme) {
  Game& game = contact.game;
  use_up(contact);
  set_theme(game, theme.number);
  // Runs after set_theme, so that the pieces take their colour from the state it leaves.
  game.world.each(Kind::O_COLOR, [&](Instance& piece) { take_theme_colour(game.state, piece); });
  // A plain family gets the new colours without the flash.
  if (contact.family().plain) return;
  game.world.each(Kind::O_RESPLANDO_XD2, [&](Instance& flash) {
    // Picked inside the loop, so two flashes in the same room can differ, one black and the other
    // white.
    flash.blend = game.random.pick({kBlack, kWhite});
    flash.show(Sprite::s_resplandor_2, 0, 1);
  });
}

void finish_level(const Contact& contact) {
  // Placed where the player is, not at the trigger.
  contact.game.world.create(Kind::O_GG, contact.player.position);
  use_up(contact);
}

void reach_checkpoint(const Contact& contact) {
  // Outside practice mode the object stays in the room, because this returns before use_up.
  if (!contact.game.state.practixd) return;
  use_up(contact);
  drop_checkpoint(contact.game, contact.object.position);
}

}  // namespace

void add_triggers(Reactions& reactions) {
  reactions.add(kZoomTriggers, zoom);
  reactions.add(kFollowTriggers, switch_following);
  reactions.add(kAngleTriggers, turn_view);
  reactions.add(kColourTriggers, change_theme);
  reactions.add(Kind::O_FIN_NIVEL, finish_level);
  reactions.add(Kind::O_PUNTO_PRACTICA, reach_checkpoint);
  // use_up needs nothing but the contact, so it serves directly as the whole reaction.
  reactions.add(Kind::O_EASTER_EGG_01, use_up);
}

}  // namespace brinco

// The main menu's buttons, and the one that leads back to it from the other screens.

#include "core/touch.h"
#include "menus/button.h"
#include "menus/menus.h"
#include "menus/widgets.h"

namespace brinco {
namespace {

// Turns a panel into an action for the table. The button is passed on because its alarm later
// unlocks the panels.
template <Panel Target>
void open(Game& game, Instance& button) {
  open_panel(game, button, Target);
}

// The load comes before `open_panel` tests the lock, so it is asked for even when the panels are
// still sliding and the tap opens nothing.
void load_ad_and_open_icons(Game& game, Instance& button) {
  game.ads.load_interstitial();
  open_panel(game, button, Panel::icons);
}

void quit(Game& game, Instance& /*button*/) { game.world.end_game(); }

// Reaching the icon room takes two taps: O_NIVEL_4 slides in the icons panel, and
// O_SELECT_ICONS_XD on that panel then changes the room.
constexpr ButtonRule kButtons[] = {
    exit_to<Room::O_MENU_LEVELS>(Kind::O_PLAY_LEVELS),
    exit_to<Room::O_MENU_GRAPHICS>(Kind::O_GRAFICS_OPCIONES),
    exit_to<Room::R_NIVEL_PRUEBA>(Kind::O_MORE_GAMES_NEWS),
    {.kind = Kind::O_SELECT_ICONS_XD,
     .action = go_to<Room::O_MENU_ICONOS_XD>,
     .keeps_placed_scale = true},
    {.kind = Kind::O_INFO_NEW, .action = open<Panel::info>, .tint = kLime},
    {.kind = Kind::O_NIVEL_4, .action = load_ad_and_open_icons, .delay = 2},
    {.kind = Kind::O_NIVEL_3, .action = open<Panel::news>},
    {.kind = Kind::O_BACK_MENU_NORMAL, .action = return_to_main_panel, .tint = kCyan},
    {.kind = Kind::O_EXIT, .action = quit, .delay = kLeavingFrames, .tint = kRed},
};

// Stands apart from `kButtons` because its kind is registered with a class of its own, which
// listens for keys as well.
constexpr ButtonRule kBack = exit_to<Room::MENU_PRINCIPAL>(Kind::O_BACK_MENU, kCyan);

// Answers Escape and Backspace as well as a tap.
class BackButton : public MenuButton {
 public:
  using MenuButton::MenuButton;

  void on_key_released(Game& game, Key key) override {
    if (!goes_back(key) || !ready(game.state)) return;
    // The key handler sets the size and tint itself, then leaves the action to run after
    // `kLeavingFrames`.
    set_scale(1);
    blend = rule().tint;
    act_in(kLeavingFrames);
  }
};

}  // namespace

void register_main_menu(Registry& registry) {
  add_buttons(registry, kButtons);
  registry.add<BackButton>(kBack.kind, kBack);
  registry.add<PulsingHeading>(Kind::O_TITULO);
  // Needs no more than Slider, as it only moves with the info panel.
  registry.add<Slider>(Kind::O_DEVELOPERS);
}

}  // namespace brinco

// The shipped rooms, as a player with nothing but a finger meets them.

#include "tests/menus/menu_rig.h"

namespace brinco {
namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Screen {
  std::string name;
  std::vector<Kind> way;      // the buttons that lead to it from the main panel
  std::vector<Kind> buttons;  // the one that leads back comes last
};

const Screen kScreens[] = {
    {"MainPanel",
     {},
     {Kind::O_TITULO, Kind::O_PLAY_LEVELS, Kind::O_NIVEL_3, Kind::O_NIVEL_4, Kind::O_RATE_APP,
      Kind::O_GRAFICS_OPCIONES, Kind::O_INFO_NEW, Kind::O_EXIT}},
    {"Info",
     {Kind::O_INFO_NEW},
     {Kind::O_TALVIR, Kind::O_YOUTUBE, Kind::O_INFO, Kind::O_KAPU, Kind::O_EXIT,
      Kind::O_BACK_MENU_NORMAL}},
    {"IconsPanel",
     {Kind::O_NIVEL_4},
     {Kind::O_DISCORD_ICON, Kind::O_SELECT_ICONS_XD, Kind::O_EXIT, Kind::O_BACK_MENU_NORMAL}},
    {"News", {Kind::O_NIVEL_3}, {Kind::O_MORE_GAMES_NEWS, Kind::O_EXIT, Kind::O_BACK_MENU_NORMAL}},
    {"Levels",
     {Kind::O_PLAY_LEVELS, Kind::O_NIVEL_5},
     {Kind::O_NIVELES_02, Kind::O_NIVEL_5, Kind::O_NIVEL_7, Kind::O_BACK_MENU}},
    {"Options",
     {Kind::O_GRAFICS_OPCIONES},
     {Kind::O_DECO_GRAFICOS, Kind::O_QUADRIX_DECO, Kind::O_FANTASY_DECO, Kind::O_PARTICLES_DECO,
      Kind::O_LOW_DETAIL_DECO, Kind::O_RTX_DECO, Kind::O_SOUNDS_DECO, Kind::O_BACK_MENU}},
    {"Icons",
     {Kind::O_NIVEL_4, Kind::O_SELECT_ICONS_XD},
     {Kind::O_CUBOS_SELECTOR, Kind::O_NAVES_SELECTOR, Kind::O_UFO_SELECTOR, Kind::O_BALLS_SELECTOR,
      Kind::O_WAVES_SELECTOR, Kind::O_LEFT_ICONS, Kind::O_RIGTH_ICONS, Kind::O_CREDITOS_ICONOS,
      Kind::O_BACK_MENU}},
    {"Gallery",
     {Kind::O_NIVEL_4, Kind::O_SELECT_ICONS_XD, Kind::O_CREDITOS_ICONOS},
     {Kind::O_LEFT_WINNERS, Kind::O_RIGTH_WINNERS, Kind::O_BACK_MENU}},
};

// The test framework calls this to print a parameter, and the suite takes its test names from
// that.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

class MenuLayout : public testing::TestWithParam<Screen> {
 protected:
  MenuLayout() {
    // Each tap waits for the panels to settle, so the next button on the way has arrived before it
    // is tapped.
    for (const Kind button : GetParam().way) rig.use({button});
  }

  MenuRig rig{Room::MENU_PRINCIPAL};
};

// Each button is held in turn but not let go, so it shows its largest size and does not act. Every
// pair is compared twice, once with each of the two swollen.
TEST_P(MenuLayout, NoTapLandsOnTwoButtonsAndBackLeadsHome) {
  const std::vector<Kind>& buttons = GetParam().buttons;
  for (const Kind kind : buttons) {
    const Instance& button = rig.the(kind);
    rig.press(button.position);  // most buttons swell
    rig.run();
    // Checks the touch shape and not the picture, since that is what a finger has to reach.
    EXPECT_TRUE(rig.world.view().rect().contains(rig.world.shape_of(button).bounds()))
        << name_of(kind);
    for (const Kind other : buttons) {
      EXPECT_FALSE(rig.world.meets(button, other, {})) << name_of(kind) << ", " << name_of(other);
    }
  }
  // The finger moves to the corner before it lifts, or the last button, which leads back or quits,
  // would act here.
  rig.press({0, 0});
  rig.release();
  rig.run();

  // The main panel has no way back: its last button is the exit, which would end the game.
  if (!GetParam().way.empty()) rig.use({buttons.back()});
  EXPECT_TRUE(rig.on_screen(Kind::O_PLAY_LEVELS));
}

// Looks at every picture in the room and not only at the buttons. A panel parked wholly outside
// the screen passes, and one that lies across the edge fails.
TEST_P(MenuLayout, NoPictureIsCutByTheScreensEdge) {
  const Rect screen = rig.world.view().rect();
  // Goes through all registered kinds, so a new piece of decoration is covered without being
  // listed.
  for (const Kind kind : rig.world.registry().kinds()) {
    if (kind == Kind::M_DECO_03 || kind == Kind::O_PISOS) continue;  // they drift through
    for (const Instance* each : rig.list(kind)) {
      // The bounds follow the scale and the angle, because a turned or enlarged picture reaches
      // further than its sprite.
      const Rect picture =
          rig.assets.sprites()[each->sprite].bounds_at(each->position, each->scale, each->angle);
      EXPECT_TRUE(screen.contains(picture) || !screen.overlaps(picture)) << name_of(kind);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout, testing::ValuesIn(kScreens),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace brinco

// What the menu and level rooms do on every entry, after their placed instances are made.

#include "core/context.h"
#include "core/core.h"
#include "core/levels.h"

namespace brinco {
namespace {

constexpr double kMenuSpeedLevel = 0.25;
constexpr Vec2 kPauseButtonStart{850, 30};

// Reveals a room. The menus' guarded buttons wait for it.
class OpeningTransition : public Instance {
 public:
  // A room change keeps the flag, so leaving during the transition leaves it true until a later
  // transition ends.
  void on_create(Game& game) override {
    game.state.mensajes = true;
    set_scale(kScale);
  }
  void on_animation_end(Game& game) override {
    game.state.mensajes = false;
    game.world.destroy(*this);
  }

 private:
  static constexpr double kScale = 30;
};

// Colour 0 means no theme, so theme_colour gives nothing until set_theme runs.
void reset_run(State& state, RoomType type, double speed_level) {
  state.juego = type;
  state.velocidad = speed_level;
  state.dimension = Direction::right;
  state.gravedad = 1;
  state.color[0] = 0;
}

void set_up_menu(Game& game) {
  reset_run(game.state, RoomType::menu, kMenuSpeedLevel);
  game.state.ya = false;
  game.world.create(Kind::O_MUSICA_MENUS);
  game.world.create(Kind::OPEN);
}

// The state outlives the room, so what the last run changed has to be put back here, or a level
// would begin with an old zoom, mirroring or camera mode.
void set_up_level(Game& game, int number) {
  State& state = game.state;
  reset_run(state, RoomType::level, 1);
  // Going back to the level selection then centres this level's card.
  state.pasado = state.muspace = number;
  state.modo = {};
  state.libreview = true;
  state.librevuelo = false;
  state.zoom = 0;
  state.flip = false;
  // Set along with flip, so the picture starts unmirrored instead of easing back from -1.
  state.xxx = 1;
  // Only level 1 returns to the effect colours 4 and 22; the others keep those the state already
  // has.
  if (number == 1) state.color = State().color;

  game.world.create(Kind::O_TILES_TEMATICOS);
  game.world.create(Kind::O_TILES_FONDOS);
  game.world.create(Kind::OPEN);
  game.world.create(Kind::O_PAUSE, kPauseButtonStart);
}

}  // namespace

void register_rooms(Registry& registry) {
  registry.add<OpeningTransition>(Kind::OPEN);

  registry.set_up(Room::MENU_PRINCIPAL, [](Game& game) {
    game.state.posiciones = {};  // the panels start where the room places them
    set_up_menu(game);
  });
  registry.set_up(Room::O_MENU_LEVELS, set_up_menu);
  registry.set_up(Room::O_MENU_ICONOS_XD, [](Game& game) {
    game.state.sprites = 1;
    set_up_menu(game);
  });
  for (const Level& level : kLevels) {
    // The lambda holds a reference into kLevels, so the table must outlive the registry.
    registry.set_up(level.room, [&level](Game& game) { set_up_level(game, level.number); });
  }
}

}  // namespace brinco

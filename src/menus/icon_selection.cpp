// A tab for each mode, over a grid of the browsed mode's icons.

#include "core/profile.h"
#include "core/special_cubes.h"
#include "menus/button.h"
#include "menus/icon_layout.h"
#include "menus/menus.h"
#include "menus/widgets.h"

namespace brinco {
namespace {

constexpr Vec2 kTabBarPoint{960, 350};
constexpr double kRingSpin = 1;             // degrees per frame
constexpr double kRingedAreaScale = 2;      // of a touch area that the ring has reached
constexpr double kFirstAnimatedCube = 999;  // the cube tab holds lower numbers still

void browse(State& state, const IconTab& tab) {
  state.selection = tab.number;
  state.sprites = 1;
}

// Makes `instance` play a special cube, from the frame it is at. False for any other icon.
bool play_special_cube(Instance& instance, double icon) {
  const std::optional<Sprite> special = special_cube(icon);
  if (!special) return false;
  instance.sprite = *special;
  instance.animation_speed = 1;
  return true;
}

// Shows the icon chosen for its mode. Every choice replaces it, so it never has to change back.
class Tab : public Instance {
 public:
  explicit Tab(const IconTab& tab) : tab_(tab) {}

  void on_create(Game& game) override {
    // The tab that this one replaces has left its touch area; two would each answer a tap.
    bool has_area = false;
    game.world.each(tab_.touch_area,
                    [&](Instance& area) { has_area |= area.position == position; });
    if (!has_area) game.world.create(tab_.touch_area, position);
  }

  void on_pointer_released(Game& game) override { browse(game.state, tab_); }

  void on_step(Game& game) override {
    const double icon = game.state.*tab_.chosen;
    if (is_one_of(icon, 1, tab_.previewed)) set_frame(icon);
    if (kind() == kCubeTab.kind && icon >= kFirstAnimatedCube) {
      play_special_cube(*this, icon);
    } else {
      animation_speed = 0;
    }
    angle += tab_.spin;
  }

 private:
  IconTab tab_;
};

// The touch area of any tab but the cube's.
class TabArea : public Instance {
 public:
  explicit TabArea(int tab_number) : tab_number_(tab_number) {}

  void on_pointer_released(Game& game) override { game.state.selection = tab_number_; }

 private:
  int tab_number_;
};

// The touch area of a cell or of the cube tab. Only its position tells which.
class ChoiceArea : public Instance {
 public:
  void on_pointer_released(Game& game) override {
    State& s = game.state;
    if (above_the_grid(position)) browse(s, kCubeTab);
    if (const std::optional<int> icon = icon_at(position, s)) s.*browsed_tab(s).chosen = *icon;
    save_profile(game, {&s.ballsnew, &s.ufosnew, &s.navesnew, &s.cubosnew, &s.wavesnew});

    for (const IconTab& tab : kIconTabs) {
      game.world.destroy_all(tab.kind);
      game.world.create(tab.kind, tab.point);
    }
  }

  void on_collision(Game&, Kind /*touched*/, Instance& /*ring*/) override {
    set_scale(kRingedAreaScale);
  }
};

// Shows the icon that a tap on it chooses. The room places one, at x 0, which makes the rest.
class Cell : public Instance {
 public:
  void on_create(Game& game) override {
    game.world.create(Kind::O_ILUSION_ICONOS_01, position);
    show(sprite, 1, 0);
    if (position.x != 0) return;
    visible = false;
    for (int cell = 0; cell < kIconCells; ++cell) game.world.create(kind(), cell_point(cell));
  }

  void on_step(Game& game) override {
    const IconTab& tab = browsed_tab(game.state);
    set_scale(tab.cell_scale);
    const std::optional<int> icon = icon_at(position, game.state);
    if (!icon) {
      show(Sprite::S_VACIO, frame(), 0);
    } else if (!play_special_cube(*this, *icon)) {
      show(tab.sheet, *icon, 0);
    }
  }
};

class TabBar : public Pinned {
 public:
  TabBar() : Pinned(kTabBarPoint) {}

  void on_pointer_released(Game& game) override { game.state.sprites = 1; }
};

class Ring : public Instance {
 public:
  void on_step(Game& game) override {
    position = browsed_tab(game.state).point;
    angle += kRingSpin;
  }
};

// Only the cubes fill more than one page.
class PageArrow : public MenuButton {
 public:
  using MenuButton::MenuButton;

  void on_step(Game& game) override { visible = game.state.selection == kCubeTab.number; }
};

template <int Step>
void turn(Game& game, Instance& arrow) {
  if (arrow.visible) game.state.sprites = turn_page(game.state.sprites, Step, State::kCubePages);
}

constexpr ButtonRule kPageArrows[] = {
    {.kind = Kind::O_LEFT_ICONS, .action = turn<-1>, .guarded = false},
    {.kind = Kind::O_RIGTH_ICONS, .action = turn<1>, .guarded = false},
};

}  // namespace

void register_icon_selection(Registry& registry) {
  for (const IconTab& tab : kIconTabs) {
    registry.add<Tab>(tab.kind, tab);
    if (tab.number != kCubeTab.number) registry.add<TabArea>(tab.touch_area, tab.number);
  }
  registry.add<ChoiceArea>(Kind::O_ILUSION_ICONOS_01).reacts_to({Kind::O_DECO_ICONOS_01});
  registry.add<Cell>(Kind::CUBO_01);
  registry.add<TabBar>(Kind::O_FONDO_ICONOS_XD);
  registry.add<Ring>(Kind::O_DECO_ICONOS_01);
  for (const ButtonRule& rule : kPageArrows) registry.add<PageArrow>(rule.kind, rule);
}

}  // namespace brinco

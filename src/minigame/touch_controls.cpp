// Steering without keys: the joystick with its zones, and the leap button.

#include "core/touch.h"
#include "minigame/dodger.h"
#include "minigame/minigame.h"

namespace brinco {
namespace {

struct Zone {
  Kind kind;
  Move move;  // also gives its place around the press, and the frame of its picture
};

constexpr double kZoneSide = 220;  // px
constexpr Zone kZones[] = {
    {Kind::O_BOTON_IZQUIERDA, Move::left},
    {Kind::O_BOTON_DERECHA, Move::right},
    {Kind::O_BOTON_CENTRO, Move::none},
    {Kind::O_BOTON_ABAJO, Move::down},
    {Kind::O_BOTON_ARRIBA, Move::up},
    {Kind::O_BOTON_IZQUIERDIBA, Move::up_left},
    {Kind::O_BOTON_DERERRIBA, Move::up_right},
    {Kind::O_BOTON_REREBAJO, Move::down_right},
    {Kind::O_BOTON_IZQUIERBAJO, Move::down_left},
};

template <class Visit>
void each_dodger(const World& world, Visit visit) {
  world.each(Kind::O_PLAYER_01_new, [&](Instance& each) { visit(dynamic_cast<Dodger&>(each)); });
}

// A knob that follows the first pointer. A press lays the zones out around it, and the zone under
// the knob steers. It is unseen until the first press, which is how the player knows of that press.
class Joystick : public Instance {
 public:
  void on_create(Game&) override {
    alpha = 0;
    set_scale(kScale);
  }

  void on_step(Game& game) override {
    game.desktop.show_cursor(false);
    position = game.world.view().from_screen(game.input.pointers.front().position);
    if (!touch_pressed(game.input)) return;

    alpha = kPressedAlpha;
    for (const auto& [kind, move] : kZones) {
      Instance& zone = game.world.create(kind, position + axes_of(move) * kZoneSide);
      zone.show(zone.sprite, static_cast<double>(move), 0);
    }
  }

  void on_collision(Game& game, Kind zone, Instance&) override {
    each_dodger(game.world, [=](Dodger& dodger) { dodger.mueve = find_row(kZones, zone)->move; });
  }

  void on_global_pointer_released(Game& game) override {
    alpha = 1;
    for (const Zone& zone : kZones) game.world.destroy_all(zone.kind);
  }

  void on_key_released(Game& game, Key key) override {
    if (goes_back(key)) game.world.go_to(Room::MENU_PRINCIPAL);
  }

  // Set by the player's death.
  void on_alarm(Game& game, int) override { game.world.restart_room(); }

 private:
  static constexpr double kScale = 0.75;
  static constexpr double kPressedAlpha = 255;  // no more opaque than 1
};

// Throws the player ahead, unless it is moving diagonally.
class LeapButton : public Instance {
 public:
  void on_create(Game&) override { blend = kRed; }

  void on_pointer_pressed(Game& game) override {
    each_dodger(game.world, [&](Dodger& dodger) {
      const Vec2 way = axes_of(dodger.mueve);
      if (way.x != 0 && way.y != 0) return;
      game.world.play(kRipple, dodger.position);
      dodger.position += way * kLeap;
    });
  }

 private:
  static constexpr double kLeap = 300;  // px
  static constexpr Colour kLightCyan{128, 255, 255};
  static constexpr Effect kRipple{Effect::Type::ellipse, Effect::Size::small, kLightCyan,
                                  Effect::Layer::above};
};

}  // namespace

void register_touch_controls(Registry& registry) {
  std::vector<Kind> zones;
  std::ranges::transform(kZones, std::back_inserter(zones), &Zone::kind);
  registry.add<Joystick>(Kind::O_JOISTICK).reacts_to(zones);
  registry.add<LeapButton>(Kind::O_BOTON_SALTO);
}

}  // namespace brinco

#include "minigame/dodger.h"

#include "minigame/aura.h"
#include "minigame/enemy.h"
#include "minigame/minigame.h"

namespace brinco {
namespace {

constexpr double kSpeed = 25;      // px per frame, on the diagonals too
constexpr double kKeyMargin = 50;  // px: a key does not steer toward an edge this close
constexpr int kRestartFrames = 60;

// The first of these whose keys all count is the move that is made.
constexpr Move kKeyPrecedence[] = {Move::up_left, Move::up_right, Move::down_right, Move::down_left,
                                   Move::left,    Move::right,    Move::down,       Move::up};

}  // namespace

void Dodger::on_begin_step(Game& game) {
  const Instance* joystick = game.world.first(Kind::O_JOISTICK);
  const bool joystick_used = joystick != nullptr && joystick->alpha > 0;
  if (!joystick_used) steer_by_keys(game);
}

void Dodger::on_step(Game& game) {
  feed_aura(game, position);
  velocity = mueve == Move::none ? Vec2{} : heading(angle_of(axes_of(mueve))) * kSpeed;
}

void Dodger::on_room_boundary(Game& game) { steer_by_keys(game); }

void Dodger::on_collision(Game& game, Kind touched, Instance& other) {
  if (touched == Kind::O_OBSTACULO) {
    // The walls stand a pixel beyond the room's edges, so a player that comes to rest against one
    // is touching the edge, where the keys steer it again.
    game.world.move_to_contact(*this, velocity, length(velocity));
    velocity = {};
  } else if (dynamic_cast<Enemy&>(other).activado) {
    die(game.world);
  }
}

void Dodger::on_destroy(Game& game) {
  put_out_aura(game.world);
  game.audio.stop(Sound::M_SCARY_HOUR);
}

void Dodger::steer_by_keys(const Game& game) {
  const auto counts = [&](Key key, double to_edge) {
    return game.input.key(key).held() && above(to_edge, kKeyMargin);
  };
  const Vec2 to_far_edges = game.world.room_size() - position;
  const bool left = counts(Key::a, position.x);
  const bool right = counts(Key::d, to_far_edges.x);
  const bool up = counts(Key::w, position.y);
  const bool down = counts(Key::s, to_far_edges.y);

  const auto* chosen = std::ranges::find_if(kKeyPrecedence, [&](Move move) {
    const auto [x, y] = axes_of(move);
    return (x == 0 || (x < 0 ? left : right)) && (y == 0 || (y < 0 ? up : down));
  });
  mueve = chosen == std::end(kKeyPrecedence) ? Move::none : *chosen;
}

void Dodger::die(World& world) {
  world.play({Effect::Type::firework, Effect::Size::small, kCyan}, position);
  world.destroy(*this);
  // The joystick outlives the player, so it is what restarts the room.
  world.each(Kind::O_JOISTICK, [](Instance& joystick) { joystick.alarms.set(0, kRestartFrames); });
}

void register_dodger(Registry& registry) {
  registry.add<Dodger>(Kind::O_PLAYER_01_new)
      .reacts_to({Kind::O_OBSTACULO, Kind::O_ENEMIGO_PRINCIPAL});
}

}  // namespace brinco

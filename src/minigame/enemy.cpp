#include "minigame/enemy.h"

namespace brinco {
namespace {

constexpr Colour kGhostColour{214, 204, 255};
constexpr double kGhostAlpha = 0.55;

}  // namespace

void Enemy::on_end_step(Game&) {
  blend = kRed;
  alpha = 1;
}

// A harmless enemy is a pale ghost: it differs in brightness and solidity, not only in hue.
void Enemy::on_draw(Game&, Canvas& canvas) {
  Picture shown = picture();
  if (!activado) {
    shown.blend = kGhostColour;
    shown.alpha = kGhostAlpha;
  }
  canvas.draw(shown);
}

void Enemy::on_destroy(Game& game) {
  game.world.play({Effect::Type::firework, Effect::Size::large, kRed}, position);
  game.world.play({Effect::Type::smoke, Effect::Size::medium, kRed}, position);
}

}  // namespace brinco

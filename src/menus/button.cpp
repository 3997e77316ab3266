/*
 * Turns a release into a delayed action: `on_pointer_released` sets an alarm for the rule's delay,
 * and `on_alarm` runs the rule's action when it goes off.
 */
#include "menus/button.h"

namespace brinco {
namespace {

constexpr int kActionAlarm = 0;
constexpr double kHeldScale = 1.1;

}  // namespace

void MenuButton::on_create(Game& game) {
  Slider::on_create(game);
  show(sprite, rule_.frame, 0);
  if (!rule_.keeps_placed_scale) set_scale(1);
}

void MenuButton::on_alarm(Game& game, int alarm) {
  Slider::on_alarm(game, alarm);
  if (alarm == kActionAlarm && rule_.action != nullptr) rule_.action(game, *this);
}

void MenuButton::on_pointer_held(Game&) {
  set_scale(kHeldScale);
  blend = rule_.tint;
}

void MenuButton::on_pointer_released(Game& game) {
  // A guarded button ignores a release while `state.mensajes` is set, so neither the closing
  // transition nor the alarm starts.
  if (!ready(game.state)) return;
  if (rule_.closes) game.world.create(Kind::CLOSE);
  act_in(rule_.delay);
}

void MenuButton::act_in(int frames) { alarms.set(kActionAlarm, frames); }

void MenuButton::rest() {
  set_scale(1);
  blend = kWhite;
}

void add_buttons(Registry& registry, std::span<const ButtonRule> rules) {
  for (const ButtonRule& rule : rules) registry.add<MenuButton>(rule.kind, rule);
}

}  // namespace brinco

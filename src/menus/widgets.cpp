/*
 * Gives a heading a random size every few frames, by an alarm that sets itself again, and steps
 * page numbers round a ring.
 */
#include "menus/widgets.h"

namespace brinco {
namespace {

constexpr int kPulseAlarm = 0;
constexpr int kFirstPulseFrames = 2;
constexpr int kPulseFrames = 3;
constexpr double kPulseScales[] = {0.875, 0.825, 0.85, 0.925, 0.9};

}  // namespace

void PulsingHeading::on_create(Game& game) {
  Slider::on_create(game);
  alarms.set(kPulseAlarm, kFirstPulseFrames);
}

void PulsingHeading::on_alarm(Game& game, int alarm) {
  // Without this call the heading would never stop sliding.
  Slider::on_alarm(game, alarm);
  if (alarm != kPulseAlarm) return;
  set_scale(game.random.pick(kPulseScales));
  alarms.set(kPulseAlarm, kPulseFrames);
}

int turn_page(int page, int step, int pages) {
  // Adding `pages` keeps the sum from going negative: page 1 of 5 with step -1 gives (0 - 1 + 5) %
  // 5 + 1 = 5.
  return is_one_of(page, 1, pages) ? (page - 1 + step + pages) % pages + 1 : page;
}

}  // namespace brinco

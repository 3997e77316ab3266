#include "menus/panels.h"

#include <utility>

namespace brinco {
namespace {

constexpr int kStopAlarm = 3;
constexpr int kUnlockAlarm = 10;

// The room places every member one whole slide away from where it is to stop.
constexpr double kEntrySpeed = 30;  // px per frame
constexpr int kEntryFrames = 30;
constexpr double kPanelSpeed = 22.22;  // px per frame
constexpr int kPanelFrames = 45;
constexpr int kLockFrames = 50;

constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};
constexpr Vec2 kUp{0, -1};
constexpr Vec2 kDown{0, 1};

struct Member {
  Kind kind;
  Panel panel;
  Vec2 way;             // when a sub-panel opens; doubled for one that crosses the whole screen
  bool enters = false;  // slides in, against `way`, when the room starts
};

constexpr Member kMembers[] = {
    {.kind = Kind::O_TITULO, .panel = Panel::main, .way = kUp, .enters = true},
    {.kind = Kind::O_PLAY_LEVELS, .panel = Panel::main, .way = kDown, .enters = true},
    {.kind = Kind::O_NIVEL_4, .panel = Panel::main, .way = kLeft, .enters = true},
    {.kind = Kind::O_NIVEL_3, .panel = Panel::main, .way = kRight, .enters = true},
    {.kind = Kind::O_RATE_APP, .panel = Panel::main, .way = kLeft, .enters = true},
    {.kind = Kind::O_GRAFICS_OPCIONES, .panel = Panel::main, .way = kRight, .enters = true},
    {.kind = Kind::O_INFO_NEW, .panel = Panel::main, .way = kLeft},
    {.kind = Kind::O_BACK_MENU_NORMAL, .panel = Panel::main, .way = kRight},  // in as the rest go

    {.kind = Kind::O_YOUTUBE, .panel = Panel::info, .way = kRight},
    {.kind = Kind::O_INFO, .panel = Panel::info, .way = kLeft},
    {.kind = Kind::O_TALVIR, .panel = Panel::info, .way = kUp},
    {.kind = Kind::O_KAPU, .panel = Panel::info, .way = kUp},
    {.kind = Kind::O_DEVELOPERS, .panel = Panel::info, .way = kRight * 2},

    {.kind = Kind::O_DISCORD_ICON, .panel = Panel::icons, .way = kRight * 2},
    {.kind = Kind::O_SELECT_ICONS_XD, .panel = Panel::icons, .way = kLeft * 2},

    {.kind = Kind::O_MORE_GAMES_NEWS, .panel = Panel::news, .way = kLeft * 2},
};

bool& locked(State& state) { return state.posiciones[0]; }
bool& is_out(State& state, Panel panel) { return state.posiciones[index_of(panel)]; }

void lock(State& state, Instance& timer) {
  locked(state) = true;
  timer.alarms.set(kUnlockAlarm, kLockFrames);
}

void slide(Instance& instance, Vec2 velocity, int frames) {
  instance.velocity = velocity;
  instance.alarms.set(kStopAlarm, frames);
}

// A negative speed takes the members back.
void slide_panel(World& world, Panel panel, double speed) {
  for (const Member& member : kMembers) {
    if (member.panel != panel) continue;
    world.each(member.kind, [&](Instance& each) { slide(each, member.way * speed, kPanelFrames); });
  }
}

}  // namespace

void Slider::on_create(Game&) {
  for (const Member& member : kMembers) {
    if (member.kind == kind() && member.enters) {
      slide(*this, member.way * -kEntrySpeed, kEntryFrames);
    }
  }
}

void Slider::on_alarm(Game& game, int alarm) {
  if (alarm == kStopAlarm) velocity = {};
  if (alarm == kUnlockAlarm) locked(game.state) = false;
}

void open_panel(Game& game, Instance& button, Panel panel) {
  if (locked(game.state)) return;
  slide_panel(game.world, Panel::main, kPanelSpeed);
  slide_panel(game.world, panel, kPanelSpeed);
  is_out(game.state, panel) = true;
  lock(game.state, button);
}

void return_to_main_panel(Game& game, Instance& button) {
  if (!locked(game.state)) {
    slide_panel(game.world, Panel::main, -kPanelSpeed);
    lock(game.state, button);
  }
  // A sub-panel leaves even under the lock; the next tap then fetches the main panel.
  for (const Panel panel : {Panel::info, Panel::icons, Panel::news}) {
    if (std::exchange(is_out(game.state, panel), false)) {
      slide_panel(game.world, panel, -kPanelSpeed);
    }
  }
}

}  // namespace brinco

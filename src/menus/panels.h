#pragma once

#include "core/context.h"

namespace brinco {

// The main menu's groups of instances that slide together. A sub-panel's value is the index of its
// flag in `State::posiciones`.
enum class Panel { main, info, icons, news };

// An instance that can slide. Its kind decides which panel it goes with, if any, and whether it
// slides in when the room starts.
class Slider : public Instance {
 public:
  void on_create(Game& game) override;
  void on_alarm(Game& game, int alarm) override;
};

// These lock the panels while they slide. `button` has to be a Slider: it times the lock.
void open_panel(Game& game, Instance& button, Panel panel);
void return_to_main_panel(Game& game, Instance& button);

}  // namespace brinco

#pragma once

#include "runtime/pace.h"
#include "runtime/sdl/browser.h"

namespace brinco::sdl {

// The desktop that the game runs on.
class Host : public Desktop {
 public:
  void open_page(std::string_view address) override { browser.open(std::string(address)); }
  void show_cursor(bool shown) override;
  double measured_frame_rate() const override { return gauge.rate(); }

  Browser browser;
  FrameRateGauge gauge;
};

// A box with the text and an OK button, for a person to see before the program stops. It needs no
// window, and does nothing where there is no display.
void show_alert(const char* title, const std::string& text);

}  // namespace brinco::sdl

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

// The user's folder for this program's files. If there is none, that is reported, and the answer
// is a place where nothing can be read or written.
std::filesystem::path find_save_folder(const char* program);

// A box with the text and an OK button, for a person to see before the program stops. It needs no
// window, and does nothing where there is no display.
void show_alert(const char* title, const std::string& text);

}  // namespace brinco::sdl

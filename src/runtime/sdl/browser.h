#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace brinco::sdl {

// Opens web pages in the user's browser, without waiting for it. SDL_OpenURL would do, but never
// tells of a failure.
class Browser {
 public:
  explicit Browser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

  void open(std::string address);
  // Collects the openers that have finished, and reports those that have failed.
  void collect();
  bool busy() const { return !launches_.empty(); }

 private:
  struct Launch {
    pid_t process;
    std::string address;
  };

  std::string opener_;
  std::vector<Launch> launches_;
};

}  // namespace brinco::sdl

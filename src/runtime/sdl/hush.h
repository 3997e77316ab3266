#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace brinco::sdl {

// Shuts stderr while it lives. The libraries under SDL complain at length about every device that
// they try, and the player is better served by our one line.
class Hush {
 public:
  Hush() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  Hush& operator=(const Hush&) = delete;
  ~Hush() {
    dup2(kept_, STDERR_FILENO);
    close(kept_);
  }

 private:
  int kept_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace brinco::sdl

/*
 * Starts the opener as a separate process for each web address and remembers it until a later call
 * of collect finds that it has ended, so collect has to be called repeatedly.
 */
#include "runtime/sdl/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <system_error>

#include "runtime/report.h"

namespace brinco::sdl {
namespace {

void report_failure(const std::string& address, const std::string& reason) {
  report("cannot open \"" + address + "\": " + reason);
}

}  // namespace

void Browser::open(std::string address) {
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    return report_failure(address, "it is not a web address");
  }

  posix_spawn_file_actions_t quiet{};
  posix_spawn_file_actions_init(&quiet);
  // The opener would otherwise share the game's terminal.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&quiet, stream, "/dev/null", O_RDWR, 0);
  }
  // No shell is involved, so characters such as & in the address need no quoting.
  const std::array<char*, 3> arguments{opener_.data(), address.data(), nullptr};
  pid_t process = 0;
  const int error =
      posix_spawnp(&process, opener_.c_str(), &quiet, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);

  // posix_spawnp returns its error number instead of setting errno.
  if (error != 0) {
    return report_failure(address, opener_ + ": " + std::generic_category().message(error));
  }
  launches_.push_back({process, std::move(address)});
}

void Browser::collect() {
  std::erase_if(launches_, [this](const Launch& launch) {
    int status = 0;
    // Zero means that the opener is still running, so it stays listed.
    if (waitpid(launch.process, &status, WNOHANG) == 0) return false;
    if (status != 0) report_failure(launch.address, opener_ + " has failed");
    return true;
  });
}

}  // namespace brinco::sdl

/*
 * Reads the options, claims the save folder and then feeds standard input to a Driver line by
 * line, printing each answer. The exit status is 0 if no command was refused, 1 if one was, and 2
 * if an exception ended the program.
 */
#include <iostream>

#include "runtime/numbers.h"
#include "runtime/report.h"
#include "tools/drive/driver.h"

namespace brinco {
namespace {

Headless::Options read_options(std::span<char*> arguments) {
  constexpr const char* kUsage = "usage: brinco-drive [--seed N] [--saves DIR]";
  if (arguments.size() % 2 != 0) throw std::invalid_argument(kUsage);

  Headless::Options options;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string_view name = arguments[i];
    const std::string_view value = arguments[i + 1];
    // An empty folder name falls through to the usage error below.
    if (name == "--saves" && !value.empty()) {
      options.saves = value;
      continue;
    }
    const std::optional seed = number_in<std::uint64_t>(value);
    if (name != "--seed" || !seed) throw std::invalid_argument(kUsage);
    options.seed = *seed;
  }
  return options;
}

// As the game does, it takes a folder that it is given before it loads anything.
int drive(const Headless::Options& options) {
  // Declared before headless, and so destroyed after it: the claim outlives the game that uses the
  // folder.
  std::optional<SaveClaim> claim;
  if (options.saves) claim.emplace(claim_save_folder(*options.saves));
  Headless headless(options);
  if (!claim) claim.emplace(claim_save_folder(headless.saves));
  Driver driver(headless);
  for (std::string line; std::getline(std::cin, line);) {
    // Flushed at once, for a program that waits for the answer before it sends the next line.
    if (const auto answer = driver.execute(line)) std::cout << *answer << '\n' << std::flush;
  }
  return driver.failed() ? 1 : 0;
}

}  // namespace
}  // namespace brinco

int main(int count, char** arguments) {
  try {
    return brinco::drive(brinco::read_options(std::span(arguments, count).subspan(1)));
  } catch (const std::exception& error) {
    brinco::report(error.what());
    return 2;
  }
}

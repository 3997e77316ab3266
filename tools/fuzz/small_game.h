#pragma once

#include <optional>

#include "tools/support/headless.h"

namespace brinco {

// The real game with its levels cut down to a pacer on a floor, so that a fuzzer can start it
// hundreds of times a second.
class SmallGame {
 public:
  static constexpr Room kLevel = Room::NIVEL_02;
  static constexpr Vec2 kStart{500, 770};

  SmallGame();

  // A new game before its first frame. The save folder stays as the last one left it.
  Game& start_afresh();
  const std::filesystem::path& saves() const { return host_.saves; }
  Assets& assets() { return host_.assets; }

 private:
  Headless host_{{}};  // lends its assets and services
  std::optional<Game> game_;
};

void run_frames(Game& game, int frames);

}  // namespace brinco

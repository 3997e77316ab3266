#pragma once

#include <optional>

#include "game.h"
#include "tools/support/recorded_services.h"
#include "tools/support/temporary_folder.h"

namespace brinco {

// The real game with its real assets, but with no window and no sound. It starts before the first
// frame of the first room.
class Headless {
 public:
  struct Options {
    std::uint64_t seed = 1;
    std::optional<std::filesystem::path> saves{};  // a fresh temporary folder by default
  };

  // Throws AssetError.
  explicit Headless(const Options& options);

  void run(int frames = 1);
  int frame() const { return frame_; }  // how many have run

  // Empties a room's data. Its view settings, paths and set-up stay.
  void clear(Room room, Vec2 size);
  void place(Room room, const Placement& placement);

  // That kind and its descendants, active or not, in running order.
  std::vector<Instance*> list(Kind kind) const;
  std::vector<Field> fields(Instance& instance) const;

 private:
  std::optional<TemporaryFolder> temporary_;  // made only where no folder is given
  int frame_ = 0;

 public:
  const std::filesystem::path saves;
  Assets assets;
  CallLog calls;
  RecordedAudio audio{assets.sounds(), calls};
  RecordedAds ads{calls};
  RecordedDesktop desktop{calls};
  Game game;
};

}  // namespace brinco

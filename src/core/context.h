#pragma once

#include "core/names.h"
#include "core/state.h"
#include "runtime/ini_store.h"
#include "runtime/save_claim.h"
#include "runtime/services.h"
#include "runtime/snapshot_slot.h"
#include "runtime/world.h"

namespace brinco {

// One running game: all that a handler can reach.
struct Game {
  // The registry, the assets and the services have to outlive it.
  Game(const Registry& registry, const Assets& assets, const Services& services,
       std::uint64_t seed);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Simulates one sixtieth of a second, and leaves its picture on the canvas.
  void run_frame();

  State state;
  Input input;
  Random random;
  World world;
  Canvas canvas;

  Audio& audio;
  Ads& ads;
  Desktop& desktop;
  IniStore profile;
  SnapshotSlot practice_snapshot;
};

void request_interstitial(Ads& ads);

// Takes the save folder, and every folder that its saves lead to, for this copy of the game
// alone, before any game on it starts, and removes what saves that a crash or a kill cut short
// left there. Throws FolderInUse.
SaveClaim claim_save_folder(const std::filesystem::path& folder);

}  // namespace brinco

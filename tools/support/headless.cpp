/*
 * Steps a game on recorded services, frame by frame. The registry and assets are made once per
 * process, but each Headless holds its own copy of the assets for clear and place to edit.
 */
#include "tools/support/headless.h"

namespace brinco {
namespace {

// Made once for all the games of a process.
const Registry& shared_registry() {
  static const Registry registry = make_registry();
  return registry;
}

const Assets& shipped_assets() {
  static const Assets assets(catalogue(), find_asset_folder());
  return assets;
}

}  // namespace

// Members are built in declared order: temporary_ exists before saves may fill it, and game comes
// last because it is built from the others.
Headless::Headless(const Options& options)
    : saves(options.saves ? *options.saves : temporary_.emplace().path()),
      assets(shipped_assets()),
      game(shared_registry(), assets, {audio, ads, desktop, saves}, options.seed) {}

void Headless::run(int frames) {
  // Once the world has ended no more frames run, so frame_ can grow by less than was asked.
  for (int i = 0; i < frames && !game.world.ended(); ++i) {
    game.run_frame();
    audio.pass_frame();
    ++frame_;
    if (game.world.ended()) game.world.close();
  }
}

void Headless::clear(Room room, Vec2 size) {
  RoomData& data = assets.room(room);
  data.size = size;
  data.placements.clear();
  // A new object, because emptying the old one would show through every other pointer to it.
  data.scenery = std::make_shared<Scenery>();
}

void Headless::place(Room room, const Placement& placement) {
  assets.room(room).placements.push_back(placement);
}

std::vector<Instance*> Headless::list(Kind kind) const {
  std::vector<Instance*> instances;
  for (const Kind member : game.world.registry()[kind].family) {
    for (const auto& instance : game.world.scene().population.of(member)) {
      if (!instance->destroyed()) instances.push_back(instance.get());
    }
  }
  return instances;
}

std::vector<Field> Headless::fields(Instance& instance) const {
  return game.world.registry()[instance.kind()].behaviour.fields(instance);
}

}  // namespace brinco

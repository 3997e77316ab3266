/*
 * Freezes the state and the running room's scene into one byte string and brings them back later.
 * The state comes first and the scene second, and reading keeps that order. The stored bytes go
 * with the room's fingerprint, which is asked for again on loading.
 */
#include "core/practice.h"

#include "core/core.h"
#include "core/profile.h"

namespace brinco {
namespace {

class CheckpointFlag : public Instance {
 public:
  void on_create(Game&) override { set_scale(0.5); }
};

std::uint64_t room_fingerprint(const World& world) {
  return world.assets().fingerprint(world.room());
}

}  // namespace

void drop_checkpoint(Game& game, Vec2 position) {
  // Possible where a room holds two players. Nobody could go on from such a snapshot.
  if (game.state.pause || game.world.exists(Kind::O_MUERTE_01)) return;

  // Made before the snapshot is taken, so that the saved scene holds the flag too.
  game.world.create(Kind::O_BANDERITA_XD, position);
  game.practice_snapshot.save(take_snapshot(game), room_fingerprint(game.world));
}

void return_to_checkpoint(Game& game) {
  const auto snapshot = game.practice_snapshot.load(room_fingerprint(game.world));
  if (snapshot && restore_snapshot(game, *snapshot)) {
    game.input.repeat_release();  // the touch may have been held at the checkpoint
  } else {
    game.world.restart_room();
  }
}

std::string take_snapshot(Game& game) {
  SnapshotWriter out;
  out(game.state);
  game.world.scene().save(out);
  return std::move(out).take();
}

bool restore_snapshot(Game& game, std::string_view snapshot) try {
  SnapshotReader in(snapshot);
  State state;
  in(state);
  Scene scene = Scene::load(in, game.world.registry(), game.world.assets());
  const bool upright_or_over = state.gravedad == 1 || state.gravedad == -1;
  // Everything so far went into locals, so a refusal leaves the running game untouched. Gravity is
  // checked here because its serializer sets no bounds.
  if (!in.at_end() || scene.room != game.world.room() || !upright_or_over) {
    return false;
  }
  // The profile is copied when the callback runs, not now, so an option changed in between
  // survives.
  game.world.restore(std::move(scene), [&game, state]() mutable {
    copy_profile(game.state, state);
    state.practixd = game.state.practixd;
    game.state = state;
  });
  return true;
} catch (const SnapshotError&) {
  return false;
}

void register_practice(Registry& registry) { registry.add<CheckpointFlag>(Kind::O_BANDERITA_XD); }

}  // namespace brinco

// brinco-monkey FRAMES [SEED] plays every room in turn with random touches and keys. It is meant
// for a sanitized build; by itself it only notices crashes and scenes that a snapshot could not
// hold.

#include <iostream>

#include "tools/support/headless.h"

namespace brinco {
namespace {

constexpr int kVisitFrames = 1000;
constexpr int kFramesBetweenChecks = 250;
constexpr int kStrayFrames = 120;  // spent in other rooms before it is sent back

// One new game, spent mostly in one room.
class Visit {
 public:
  Visit(Room room, std::uint64_t seed) : room_(room), random_(seed), headless_({.seed = seed}) {
    headless_.run();
    State& state = game_.state;
    for (double* option : {&state.sonido, &state.pobre, &state.particulitas, &state.fantasy,
                           &state.zarn, &state.rtx}) {
      *option = random_.integer(0, 1);
    }
    state.practixd = one_in(3);
    game_.world.go_to(room);
  }

  // Returns the frames that it lasted. Throws SnapshotError.
  int play() {
    int strayed = 0;
    while (headless_.frame() < kVisitFrames && !game_.world.ended()) {
      if (one_in(60)) move_the_start();
      act();
      headless_.run();
      strayed = game_.world.room() == room_ ? 0 : strayed + 1;
      if (strayed > kStrayFrames) game_.world.go_to(room_);
      if (headless_.frame() % kFramesBetweenChecks == 0) check_scene();
    }
    return headless_.frame();
  }

 private:
  bool one_in(int chances) { return random_.integer(1, chances) == 1; }

  // Chance never gets far into a level, so its next attempt starts just before some portal.
  void move_the_start() {
    std::vector<Placement>& placements = headless_.assets.room(room_).placements;
    const auto pacer = std::ranges::find(placements, Kind::object294, &Placement::kind);
    if (pacer == placements.end()) return;
    std::vector<Vec2> portals;
    for (const Placement& placed : placements) {
      if (game_.world.registry().is_a(placed.kind, Kind::O_ACT)) portals.push_back(placed.position);
    }
    if (!portals.empty()) pacer->position = random_.pick(portals) - Vec2{60, 0};
  }

  void act() {
    Input& input = game_.input;
    Pointer& pointer = input.pointers[one_in(4) ? random_.integer(1, Input::kPointers - 1) : 0];
    if (one_in(10)) pointer.position = somewhere();
    if (one_in(5)) pointer.primary.set(&pointer == input.pointers.data() ? one_in(2) : one_in(4));
    if (one_in(80)) pointer.secondary.set(one_in(3));
    if (one_in(15)) input.key(random_.pick(kKeys)).set(one_in(3));
    if (one_in(100)) input.release_everything();
  }

  // On something that answers pointers, as often as not.
  Vec2 somewhere() {
    const World& world = game_.world;
    std::vector<Vec2> targets;
    world.scene().population.each_active(
        world.registry().kinds_handling(Event::pointer), [&](const Instance& target) {
          const Vec2 centre = world.shape_of(target).centre;
          const bool on_gui = world.registry()[target.kind()].info->has(kOnGui);
          targets.push_back(on_gui ? centre * kScreenSize / catalogue().gui_size
                                   : world.view().to_screen()(centre));
        });
    // A level's only target is its pause button, and a level is to be played too.
    if (!targets.empty() && one_in(targets.size() > 1 ? 2 : 20)) return random_.pick(targets);
    return {random_.between(0, kScreenSize.x), random_.between(0, kScreenSize.y)};
  }

  // The reader refuses numbers that are not finite, and fixed instances that changed their sprites.
  void check_scene() const {
    SnapshotWriter out;
    game_.world.scene().save(out);
    const std::string bytes = std::move(out).take();
    SnapshotReader in(bytes);
    Scene::load(in, game_.world.registry(), headless_.assets);
    SnapshotReader::expect(in.at_end());
  }

  Room room_;
  Random random_;
  Headless headless_;
  Game& game_ = headless_.game;
};

}  // namespace
}  // namespace brinco

int main(int argc, char** argv) try {
  using namespace brinco;
  if (argc < 2 || argc > 3) throw std::invalid_argument("usage: brinco-monkey FRAMES [SEED]");
  const long frames = std::stol(argv[1]);
  long played = 0;
  // A visit depends on its seed alone, so the last line printed tells how to repeat a failure.
  for (std::uint64_t seed = argc > 2 ? std::stoull(argv[2]) : 0; played < frames; ++seed) {
    const std::size_t room = seed % catalogue().rooms.size();
    std::cout << "seed " << seed << ": " << catalogue().rooms[room] << std::endl;
    played += Visit(static_cast<Room>(room), seed).play();
  }
  std::cout << played << " frames without a fault\n";
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

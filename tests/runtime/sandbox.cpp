/*
 * Runs the real game on a small map and records what happens to its instances. Probes pass their
 * events to notify, which logs them and then runs the script that a test has set for that event
 * and kind. A test creates instances, sets scripts, calls run and reads the log through ids,
 * events_of, touched and quads. The log starts afresh with each run, so it has to be read before
 * the next.
 */
#include "tests/runtime/sandbox.h"

namespace brinco::tiny {
namespace {

class Probe : public Instance {
 public:
  explicit Probe(Sandbox* sandbox) : sandbox_(*sandbox) {}

  void on_create(Game&) override { tell("create"); }
  void on_game_start(Game&) override { tell("game_start"); }
  void on_room_start(Game&) override { tell("room_start"); }
  void on_begin_step(Game&) override { tell("begin_step"); }
  void on_alarm(Game&, int) override { tell("alarm"); }
  void on_pointer_held(Game&) override { tell("pointer_held"); }
  void on_pointer_pressed(Game&) override { tell("pointer_pressed"); }
  void on_pointer_released(Game&) override { tell("pointer_released"); }
  void on_pointer_leave(Game&) override { tell("pointer_leave"); }
  void on_global_pointer_released(Game&) override { tell("global_pointer_released"); }
  void on_key_released(Game&, Key) override { tell("key_released"); }
  void on_step(Game&) override { tell("step"); }
  void on_outside_room(Game&) override { tell("outside_room"); }
  void on_room_boundary(Game&) override { tell("room_boundary"); }
  void on_view_boundary(Game&) override { tell("view_boundary"); }
  void on_collision(Game&, Kind, Instance& other) override {
    // Noted before the script runs, so a meeting counts even if the script destroys one of the
    // two.
    sandbox_.touched.push_back(other.id());
    tell("collision");
  }
  void on_end_step(Game&) override { tell("end_step"); }
  void on_animation_end(Game&) override { tell("animation_end"); }
  void on_draw_begin(Game&) override { tell("draw_begin"); }
  void on_draw(Game& game, Canvas& canvas) override {
    tell("draw");
    // The base class draws the sprite; without this call quads would show no probes.
    Instance::on_draw(game, canvas);
  }
  void on_draw_gui(Game&, Canvas&) override { tell("draw_gui"); }
  void on_destroy(Game&) override { tell("destroy"); }
  void on_room_end(Game&) override { tell("room_end"); }

 private:
  void tell(const std::string& event) { sandbox_.notify(event, *this); }

  Sandbox& sandbox_;
};

Registry registry_of_probes(Sandbox* sandbox) {
  return {catalogue(), [=](Registry& registry) {
            // Only kEarly reacts to others, so only its meetings reach touched. The pointer is
            // merely stored at this point, as the sandbox is still being built.
            registry.add<Probe>(kEarly, sandbox).reacts_to({kWall, kGate, kLate});
            for (const Kind kind : {kLate, kGate, kPoint, kSpark, kButton}) {
              registry.add<Probe>(kind, sandbox);
            }
          }};
}

// The map has to be in the folder before Assets reads it. Doing both in one function lets the
// constructor set up assets in its initializer list.
Assets read_with_hall(const AssetFolder& folder, std::string_view layers) {
  folder.write("rooms/hall.tmx", map_with(layers));
  return {catalogue(), folder.path()};
}

}  // namespace

Sandbox::Sandbox(std::string_view layers)
    : registry_(registry_of_probes(this)), assets(read_with_hall(folder, layers)) {
  // The first frame starts the game and enters the hall, so tests begin inside a running room.
  run();
}

void Sandbox::run(int frames) {
  // Also drops what was logged between runs, such as the create events of instances that a test
  // has just added.
  reports_.clear();
  touched.clear();
  for (int i = 0; i < frames; ++i) game.run_frame();
}

// Counts from 1 for the very next frame and gives up after 100 with 0. The log then holds just the
// last frame it ran.
int Sandbox::frames_until(std::string_view event) {
  for (int frames = 1; frames <= 100; ++frames) {
    run();
    if (!ids(event).empty()) return frames;
  }
  return 0;
}

std::string Sandbox::snapshot() const {
  SnapshotWriter out;
  world.scene().save(out);
  return std::move(out).take();
}

void Sandbox::restore(std::string_view snapshot) {
  SnapshotReader in(snapshot);
  // The scene is loaded in full before world.restore is entered, so a snapshot that cannot be read
  // throws while the world is still as it was. Scripts are not part of a snapshot and stay set.
  world.restore(Scene::load(in, registry_, assets), [] {});
}

void Sandbox::on(const std::string& event, Kind kind, Script script) {
  // Replaces an earlier script for the same event and kind. The kind has to match exactly: a
  // script for kLate does not run for a kChild.
  scripts_[{event, kind}] = std::move(script);
}

void Sandbox::once(const std::string& event, Kind kind, Script script) {
  on(event, kind, [this, event, kind, script = std::move(script)](Instance& instance) {
    // Erased before the call, so that the script does not run again if it raises the same event,
    // and may set a successor for it.
    scripts_.erase({event, kind});
    script(instance);
  });
}

void Sandbox::notify(const std::string& event, Instance& instance) {
  reports_.push_back({event, instance.id()});
  const auto found = scripts_.find({event, instance.kind()});
  if (found == scripts_.end()) return;
  const Script script = found->second;  // a copy, because it may erase itself
  script(instance);
}

std::vector<std::uint32_t> Sandbox::ids(std::string_view event) const {
  std::vector<std::uint32_t> ids;
  for (const Report& report : reports_) {
    if (report.event == event) ids.push_back(report.id);
  }
  return ids;
}

std::vector<std::string> Sandbox::events_of(const Instance& instance) const {
  std::vector<std::string> events;
  for (const Report& report : reports_) {
    if (report.id == instance.id()) events.push_back(report.event);
  }
  return events;
}

std::vector<Quad> Sandbox::quads() const {
  std::vector<Quad> quads;
  // Throws std::bad_variant_access if the canvas holds anything but quads, so it suits only scenes
  // of plain sprites and tiles.
  for (const auto& item : game.canvas.list()) quads.push_back(std::get<Quad>(item));
  return quads;
}

}  // namespace brinco::tiny

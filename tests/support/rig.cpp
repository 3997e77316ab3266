/*
 * Plays a headless game by writing to its input and running frames, and reads the outcome from
 * instances, the call log and the profile file. press() and release() only change the input, and
 * the game sees nothing until a frame runs; tap() and type() run theirs themselves.
 */
#include "tests/support/rig.h"

#include <utility>

namespace brinco {

void Rig::enter(Room room) {
  world.go_to(room);
  run();
}

int Rig::run_until(const std::function<bool()>& done, int limit) {
  for (int frames = 0; frames <= limit; ++frames) {
    // Asked before each frame, so a condition that already holds gives 0 and runs nothing.
    if (done()) return frames;
    run();
  }
  ADD_FAILURE() << "still waiting after " << limit << " frames";
  return limit;
}

void Rig::press(Vec2 point, int pointer, Button button) {
  game.input.pointers.at(pointer).position = point;
  game.input.pointers.at(pointer)[button].set(true);
}

void Rig::release(int pointer, Button button) {
  game.input.pointers.at(pointer)[button].set(false);
}

void Rig::tap(Vec2 point) {
  press(point);
  release();
  run(2);
}

void Rig::type(Key key) {
  game.input.key(key).set(true);
  game.input.key(key).set(false);
  run(2);
}

Instance& Rig::the(Kind kind) const {
  if (Instance* instance = world.first(kind)) return *instance;
  throw std::runtime_error("there is no active " + name_of(kind));
}

double Rig::field(Instance& instance, std::string_view name) const {
  for (const Field& each : fields(instance)) {
    if (each.name == name) return each.value;
  }
  throw std::runtime_error(name_of(instance.kind()) + " has no field " + std::string(name));
}

CallLog Rig::take_calls() { return std::exchange(calls, {}); }

double Rig::saved(const std::string& key) const {
  // NaN equals no number, so a missing key cannot pass for a saved 0.
  IniStore::Entry entry{key, std::nan("")};
  IniStore(saves / "data.ini", "perfil").read({&entry, 1});
  return entry.value;
}

void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

void PrintTo(Colour colour, std::ostream* out) { *out << "BGR " << colour.bgr(); }

std::string name_of(Kind kind) { return std::string(find_row(catalogue().kinds, kind)->name); }

}  // namespace brinco

// fuzz-seeds FOLDER writes real profiles, maps and snapshots for the fuzzers to start from.

#include <fstream>
#include <iostream>
#include <sstream>

#include "core/practice.h"
#include "core/profile.h"
#include "runtime/files.h"
#include "tools/fuzz/small_game.h"

namespace brinco {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, std::string_view bytes) {
  create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

void write_profiles(const fs::path& folder) {
  SmallGame small;
  load_profile(small.start_afresh());
  const std::string fresh = *read_file(small.saves() / "data.ini");
  write(folder / "fresh", fresh);

  for (const char* value : {"-1", "0.5", "\"3.000000\"", "1000", "1e300", "-1e300"}) {
    std::string odd;
    std::istringstream lines(fresh);
    for (std::string line; std::getline(lines, line);) {
      odd += line.starts_with('[') ? line : line.substr(0, line.find('=') + 1) + value;
      odd += '\n';
    }
    write(folder / value, odd);
  }
}

// Each map with only the first few objects of each layer.
void write_maps(const fs::path& folder) {
  constexpr int kObjectsKept = 4;
  for (const std::string_view room : catalogue().rooms) {
    std::ifstream lines(find_asset_folder() / "rooms" / (std::string(room) + ".tmx"));
    std::string abridged;
    int objects = 0;
    for (std::string line; std::getline(lines, line);) {
      objects = line.starts_with("  <object ") && line.ends_with("/>") ? objects + 1 : 0;
      if (objects <= kObjectsKept) abridged += line + '\n';
    }
    write(folder / room, abridged);
  }
}

Game& start_level(SmallGame& small) {
  Game& game = small.start_afresh();
  game.state.ya = true;
  game.world.go_to(SmallGame::kLevel);
  run_frames(game, 4);
  return game;
}

std::vector<Field> variables_of(const Game& game, Instance& instance) {
  return game.world.registry()[instance.kind()].behaviour.fields(instance);
}

// The game as it is, and with each of `fields` in turn just or far out of its range.
void write_variants(const fs::path& stem, Game& game, const std::vector<Field>& fields) {
  write(stem, take_snapshot(game));
  for (const Field& field : fields) {
    for (const int wild : {-1'000'000, -1, 0, 9, 1 << 30, 1'000'000}) {
      field.set(wild);
      write(stem.string() + "-" + field.name + std::to_string(wild), take_snapshot(game));
    }
    field.set(field.value);
  }
}

// A running level, also as the pacer varies; a level with a dodger that a used joystick steers;
// and for each kind, one in which the player is about to meet it.
void write_snapshots(const fs::path& folder) {
  SmallGame small;
  Game& plain = start_level(small);
  write_variants(folder / "state", plain, fields_of(plain.state));
  Instance& pacer = *plain.world.first(Kind::object294);
  write_variants(folder / "pacer", plain, variables_of(plain, pacer));

  Game& dodging = start_level(small);
  Instance& dodger =
      dodging.world.create(Kind::O_PLAYER_01_new, SmallGame::kStart + Vec2{200, -300});
  dodging.world.create(Kind::O_JOISTICK).alpha = 1;
  run_frames(dodging, 1);
  write_variants(folder / "dodger", dodging, variables_of(dodging, dodger));

  for (const KindInfo& info : catalogue().kinds) {
    Game& game = start_level(small);
    Instance& met = game.world.create(info.kind, SmallGame::kStart + Vec2{80, -20});
    for (int alarm = 0; alarm < Alarms::kCount; ++alarm) {
      if (met.alarms.running(alarm)) met.alarms.set(alarm, 2);
    }
    write_variants(folder / info.name, game, variables_of(game, met));
  }
}

}  // namespace
}  // namespace brinco

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz-seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  brinco::write_profiles(folder / "profile");
  brinco::write_maps(folder / "room");
  brinco::write_snapshots(folder / "snapshot");
}

#pragma once

#include "tests/runtime/asset_folder.h"
#include "tests/support/rig.h"

namespace brinco::tiny {

// The tiny game, one frame into the hall. Every instance reports its events, named as its handlers
// are without the "on_", and does nothing else unless a test scripts it. kEarly reacts to kGate,
// kWall and kLate.
class Sandbox {
 public:
  struct Report {
    std::string event;
    std::uint32_t id;
  };
  using Script = std::function<void(Instance&)>;

  // `layers` go into the hall's map.
  explicit Sandbox(std::string_view layers = "");

  void run(int frames = 1);
  // The frames that pass until `event` is reported; 0 if it is not within a hundred.
  int frames_until(std::string_view event);
  void restore(std::string_view snapshot);
  std::string snapshot() const;

  // From now on, instances of exactly `kind` do this on `event`; or only the next one does.
  void on(const std::string& event, Kind kind, Script script);
  void once(const std::string& event, Kind kind, Script script);
  void notify(const std::string& event, Instance& instance);

  // What was reported since the start of the last `run`.
  std::vector<std::uint32_t> ids(std::string_view event) const;
  std::vector<std::string> events_of(const Instance& instance) const;
  std::vector<Quad> quads() const;

  std::vector<std::uint32_t> touched;  // the other parties of the collisions among those

 private:
  std::vector<Report> reports_;
  std::map<std::pair<std::string, Kind>, Script> scripts_;
  Registry registry_;

 public:
  AssetFolder folder;
  Assets assets;

 private:
  CallLog calls_;
  RecordedAudio audio_{assets.sounds(), calls_};
  RecordedAds ads_{calls_};
  RecordedDesktop desktop_{calls_};

 public:
  Game game{registry_, assets, {audio_, ads_, desktop_, folder.path()}, 1};
  World& world = game.world;
};

}  // namespace brinco::tiny

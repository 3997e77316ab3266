// The dodge mini-game's busiest frame.

#include <benchmark/benchmark.h>

#include <chrono>

#include "tools/support/headless.h"

namespace brinco {
namespace {

// The player is there for its aura, but has no mask, so that it lives through the whole timetable.
void begin_untouchable_run(Headless& headless) {
  Game& game = headless.game;
  game.world.go_to(Room::R_NIVEL_PRUEBA);
  headless.run();
  game.world.first(Kind::O_PLAYER_01_new)->sprite = Sprite::S_VACIO;
}

// Times every frame of many identical runs. A frame costs the least that it ever took, which leaves
// out what other programs added; the costliest frame is reported.
void minigame_busiest_frame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  constexpr int kTimetableFrames = 1935;
  constexpr int kRuns = 10;

  for (auto _ : state) {
    std::vector costs(kTimetableFrames, Seconds::max());
    for (int i = 0; i < kRuns; ++i) {
      Headless minigame({});
      begin_untouchable_run(minigame);
      for (Seconds& cost : costs) {
        const auto start = Clock::now();
        minigame.run();
        cost = std::min<Seconds>(cost, Clock::now() - start);
      }
    }
    const auto busiest = std::ranges::max_element(costs);
    state.SetIterationTime(busiest->count());
    state.counters["frame"] = static_cast<double>(busiest - costs.begin() + 1);
  }
}

BENCHMARK(minigame_busiest_frame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinco

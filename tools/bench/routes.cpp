// The cost of each frame along a level's winning route.

#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>

#include "core/levels.h"
#include "tools/drive/walkthrough.h"

namespace brinco {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The seconds that each frame in the level took; nothing if the script does not win it.
std::vector<double> replay(const Level& level) {
  Headless headless({});
  std::vector<double> costs;
  play_walkthrough(headless, level.room, [&] {
    const auto start = Clock::now();
    headless.run();
    const Seconds cost = Clock::now() - start;
    if (headless.game.world.room() == level.room) costs.push_back(cost.count());
  });
  if (headless.game.state.winner[level.number] != 1) costs.clear();
  return costs;
}

// The time is the mean. A frame costs the least that it took in a few replays, which leaves out
// what other programs added.
void winning_route_frame(benchmark::State& state) {
  constexpr int kReplays = 3;
  const Level& level = kLevels.at(state.range() - 1);
  std::vector<double> costs = replay(level);
  if (costs.empty()) return state.SkipWithError("the walkthrough does not win its level");
  for (int i = 1; i < kReplays; ++i) {
    std::ranges::transform(costs, replay(level), costs.begin(), std::ranges::min);
  }

  std::ranges::sort(costs);
  const auto frames = static_cast<double>(costs.size());
  for (auto _ : state) state.SetIterationTime(std::reduce(costs.begin(), costs.end()) / frames);
  state.counters["frames"] = frames;
  state.counters["p99.9_ms"] = 1000 * costs[costs.size() * 999 / 1000];
  state.counters["worst_ms"] = 1000 * costs.back();
}

BENCHMARK(winning_route_frame)
    ->DenseRange(1, kLevels.size())
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinco

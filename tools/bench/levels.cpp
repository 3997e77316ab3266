// What has to fit into one frame of a level without a stutter.

#include "core/levels.h"

#include <benchmark/benchmark.h>

#include "core/practice.h"
#include "tools/support/headless.h"

namespace brinco {
namespace {

// The level that the benchmark's argument numbers, just after its run has begun.
struct StartedLevel : Headless {
  explicit StartedLevel(const benchmark::State& state) : Headless({}) {
    constexpr int kFramesToStart = 30;
    game.world.go_to(kLevels.at(state.range() - 1).room);
    run(kFramesToStart);
  }
};

void restart(benchmark::State& state) {
  StartedLevel level(state);
  for (auto _ : state) {
    level.game.world.restart_room();
    level.run();
  }
}

void checkpoint_save(benchmark::State& state) {
  StartedLevel level(state);
  for (auto _ : state) {
    drop_checkpoint(level.game, {});
    level.game.world.destroy_all(Kind::O_BANDERITA_XD);
  }
}

void checkpoint_load(benchmark::State& state) {
  StartedLevel level(state);
  drop_checkpoint(level.game, {});
  for (auto _ : state) {
    return_to_checkpoint(level.game);
    level.run();
  }
}

void in_each_level(benchmark::internal::Benchmark* benchmark) {
  benchmark->DenseRange(1, kLevels.size())->Unit(benchmark::kMillisecond);
}

BENCHMARK(restart)->Apply(in_each_level);
BENCHMARK(checkpoint_save)->Apply(in_each_level);
BENCHMARK(checkpoint_load)->Apply(in_each_level);

}  // namespace
}  // namespace brinco

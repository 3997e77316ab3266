// What the game reads and checks before its first picture.

#include <benchmark/benchmark.h>

#include "game.h"
#include "runtime/png_check.h"

namespace brinco {
namespace {

void read_assets(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Assets(catalogue(), find_asset_folder()));
}

// The parts of that which read every picture and sound file whole and check it.
void check_pictures(benchmark::State& state) {
  const Assets assets(catalogue(), find_asset_folder());
  for (auto _ : state) {
    for (std::size_t i = 0; i < assets.sprites().size(); ++i) {
      const SpriteInfo& sprite = assets.sprites()[static_cast<Sprite>(i)];
      if (sprite.has_picture()) benchmark::DoNotOptimize(check_png(sprite.file));
    }
  }
}

void check_sounds(benchmark::State& state) {
  const Assets assets(catalogue(), find_asset_folder());
  for (auto _ : state) {
    for (const SoundInfo& sound : assets.sounds()) benchmark::DoNotOptimize(read_sound(sound));
  }
}

BENCHMARK(read_assets)->Unit(benchmark::kMillisecond);
BENCHMARK(check_pictures)->Unit(benchmark::kMillisecond);
BENCHMARK(check_sounds)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinco

// A level far more crowded than any that is shipped, run from end to end by the real pacer.

#include <benchmark/benchmark.h>

#include "tools/support/headless.h"

namespace brinco {
namespace {

constexpr Room kRoom = Room::NIVEL_02;
constexpr Vec2 kSize{100'000, 2000};
constexpr double kCell = 50;
constexpr double kFloorTop = 1200;
constexpr int kHeadroom = 4;   // cells above the floor that stay clear, so that the cube lives
constexpr int kFrames = 9500;  // nearly to the far end

struct Share {
  Kind kind;
  int count;
};
// With the floor's 2,000 blocks, these make 50,000.
constexpr Share kCrowd[] = {
    {Kind::O_BLOQUE_SOLIDO, 20'000}, {Kind::O_PISO_01, 6000},       {Kind::O_COLOR, 7000},
    {Kind::O_PELIGRO_01, 6000},      {Kind::O_PELIGRO_02, 3000},    {Kind::O_ENE_05_new, 1000},
    {Kind::O_ORBE_SALTO_15, 400},    {Kind::O_PAD_SALTO_23, 300},   {Kind::O_PORTAL_NAVE, 150},
    {Kind::O_VELOCIDAD_X2, 100},     {Kind::O_CAMBIO_COLOR_04, 50}, {Kind::O_DECO_001, 1000},
    {Kind::O_ESCENCIAL_04, 1000},    {Kind::O_ESCENCIAL_06, 1000},  {Kind::O_ROTA_CONTINUA, 500},
    {Kind::T_BLANCO, 500},
};

void build_room(Headless& level) {
  const int columns = kSize.x / kCell;
  level.clear(kRoom, kSize);
  level.place(kRoom, {Kind::object294, {500, kFloorTop - 27}});
  for (int column = 0; column < columns; ++column) {
    level.place(kRoom, {Kind::O_PISO_01, {column * kCell, kFloorTop + 1}});
  }
  Random random(1);
  for (const auto& [kind, count] : kCrowd) {
    for (int i = 0; i < count; ++i) {
      const int row = random.pick({-1, 1}) * random.integer(kHeadroom + 1, 15);
      level.place(kRoom, {kind, {random.integer(0, columns) * kCell, kFloorTop + row * kCell}});
    }
  }
}

void crowded_room_frame(benchmark::State& state) {
  Headless level({});
  build_room(level);
  level.game.world.go_to(kRoom);
  level.run();
  for (auto _ : state) level.run();

  const bool arrived = level.game.world.view().corner.x > 0.9 * kSize.x;
  if (!arrived) state.SkipWithError("the run ended on the way");
}

BENCHMARK(crowded_room_frame)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brinco

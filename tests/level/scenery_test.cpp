/*
 * Checks how the background of a level follows the theme, the speed level and its own animation
 * cycles. Tile layers and distant pieces are put into the room before it opens, while most
 * decorations are made in the running level. Each test then changes the game's state or the
 * pacer's speed, runs frames, and reads the blend, shift, scale or velocity that results.
 */
#include "core/pacer.h"
#include "core/theme.h"
#include "tests/level/stage.h"

namespace brinco {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

// Finds the first layer at that depth, which must be one of those that the room was given.
const TileLayerState& layer(const World& world, int depth) {
  const auto depth_of = [](const TileLayerState& each) { return each.data->depth; };
  return *std::ranges::find(world.scene().layers, depth, depth_of);
}

// Gives the room three layers without tiles. It changes the room's assets, so it has to come
// before the level opens.
void add_layers(Course& course, Colour blend) {
  auto scenery = std::make_shared<Scenery>();
  for (const int depth : {kFarTiles, kSecondEffectTiles, kFirstEffectTiles}) {
    scenery->layers.push_back({depth, blend, {}, ColumnIndex<std::size_t>(Course::kSize.x)});
  }
  course.assets.room(Course::kRoom).scenery = scenery;
}

TEST(TileLayers, EffectLayersKeepTheirColourThroughAChangeOfTheme) {
  Stage stage;
  add_layers(stage, kBlue);
  stage.state.color[2] = 48;  // no entry
  stage.open();
  stage.pacer().velocity.x = 10;
  stage.run(300);
  reapply_pace(stage.world);  // culls what has been left behind
  stage.run(2);

  set_theme(stage.game, 3);
  EXPECT_EQ(layer(stage.world, kFarTiles).blend, kRed);
  EXPECT_EQ(layer(stage.world, kFirstEffectTiles).blend, kMagenta);
  EXPECT_EQ(layer(stage.world, kSecondEffectTiles).blend, kBlue);
}

TEST(TileLayers, TheFarLayerFollowsTheSpeedLevelAndStopsInThePause) {
  Stage stage;
  add_layers(stage, kWhite);
  stage.open();
  // Returns how far the far layer moves in a single frame, with the sign of its direction.
  const auto shift_at = [&](double speed_level, Direction direction) {
    stage.state.velocidad = speed_level;
    stage.state.dimension = direction;
    const double before = layer(stage.world, kFarTiles).shift.x;
    stage.run();
    return layer(stage.world, kFarTiles).shift.x - before;
  };
  EXPECT_NEAR(shift_at(1, Direction::right), 3, kTolerance);
  EXPECT_NEAR(shift_at(0, Direction::right), 0, kTolerance);
  EXPECT_NEAR(shift_at(4, Direction::left), -5.25, kTolerance);
  // A level without an entry keeps the last rate, direction included, so this line depends on the
  // one before it: the shift stays at -5.25 although the direction is now right.
  EXPECT_NEAR(shift_at(7, Direction::right), -5.25, kTolerance);  // no such level

  stage.type(Key::escape);
  EXPECT_EQ(shift_at(1, Direction::right), 0);
}

TEST(Scenery, AThemePieceThatMissedAChangeCatchesUpBeforeItShows) {
  Stage stage;
  stage.put(Kind::O_COLOR, {3000, 700});
  stage.open();
  const Instance& piece = *stage.list(Kind::O_COLOR).front();
  // The piece must be asleep when the theme changes, or there would be no change for it to miss.
  ASSERT_FALSE(piece.active());
  set_theme(stage.game, 8);
  stage.pacer().velocity.x = 10;
  // Stops in the first frame in which the view reaches the piece, so a late catch-up would be
  // seen.
  stage.run_until([&] { return stage.world.view().rect().right > piece.position.x; });
  EXPECT_EQ(piece.blend, kYellow);
}

TEST(Scenery, PulsesAndBeatsKeepTheirCycles) {
  const std::pair<Kind, std::vector<double>> cycles[] = {
      {Kind::O_C_FANTASY_08, {0.9, 0.8, 0.7, 0.8, 0.9, 1, 1}},
      {Kind::O_ESCENCIAL_04, {0.97, 0.94, 0.91, 0.88, 0.85, 0.82, 0.79, 0.76, 0.73, 0.7, 0.73,
                              0.76, 0.79, 0.82, 0.85, 0.88, 0.91, 0.94, 0.97, 1,    1}},
      {Kind::O_ESCENCIAL_07, {0.95, 0.9, 0.85, 0.8, 0.75, 0.7, 1, 1}},
      {Kind::O_ESCENCIAL_08, {0.9, 0.8, 0.7, 1, 1}},
  };
  Stage stage;
  // With the value 1 the fantasy decoration would be removed as soon as it is made.
  stage.state.fantasy = 0;
  stage.open();
  for (const auto& [kind, cycle] : cycles) {
    const Instance& decoration = stage.make(kind);
    // The rounds follow each other without a gap, so a cycle that is one frame too long or too
    // short fails in the second round.
    for (int round = 0; round < 3; ++round) {
      std::vector<double> scales(cycle.size());
      for (double& scale : scales) {
        stage.run();
        scale = decoration.scale.y;
      }
      EXPECT_THAT(scales, Pointwise(DoubleNear(kTolerance), cycle)) << name_of(kind);
    }
  }
}

TEST(Scenery, ALaserShowsTheTheme) {
  const struct {
    int theme;
    double frame;
    double alpha;
  } cases[] = {{0, 0, 0}, {3, 0, 1}, {12, 9, 1}, {13, 9, 1}, {2, 0, 0}};
  Stage stage;
  stage.state.rtx = 0;
  stage.open();
  const Instance& laser = stage.make(Kind::O_LASERS_XD);
  for (const auto& [theme, frame, alpha] : cases) {
    stage.state.color[0] = theme;
    stage.run(2);
    EXPECT_EQ(laser.frame(), frame) << theme;
    EXPECT_EQ(laser.alpha, alpha) << theme;
  }
}

TEST(Scenery, ARunningLaserWaitsForTheMarkerAndNeverStops) {
  Stage stage;
  stage.state.rtx = 0;
  stage.open();
  const Instance& laser = stage.make(Kind::O_LASERS_CORRE_IZQUIERDA, {2000, 600});
  stage.pacer().velocity.x = 10;
  // The laser has to stand still for more than 30 frames while the level moves towards it.
  EXPECT_GT(stage.run_until([&] { return laser.velocity.x != 0; }), 30);
  stage.run(40);
  EXPECT_EQ(laser.velocity, (Vec2{-30, 0}));
}

TEST(Scenery, TheEasterEggBurstsWhenItIsTaken) {
  Stage stage;
  stage.open();
  stage.world.destroy(stage.make(Kind::O_EASTER_EGG_01));
  EXPECT_GT(stage.world.particles(static_cast<int>(Effect::Layer::below)).size(), 0);
}

}  // namespace
}  // namespace brinco

/*
 * Checks the visual effects around a run: how long they last, where they move and which colours
 * they take. Each test opens a stage, makes effects by kind, steps frames and reads the instances
 * back. Colours come from the profile's entries or from a touched object, places often from the
 * pacer, and direction and pace from the shared state, so a test sets that state before the
 * creation or the frame that reads it.
 */
#include <set>

#include "tests/level/stage.h"

namespace brinco {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

TEST(Effects, EachEndsByItself) {
  // An animation's first frame is shown for a whole frame before it moves on.
  const std::pair<Kind, int> lives[] = {{Kind::obj_particle1, 10},
                                        {Kind::O_PARTICULA_ACTS, 32},
                                        {Kind::O_ONDA, 19},
                                        {Kind::O_RAYITO_XD, 11},
                                        {Kind::O_DECO_ORBE_AMARILLA, 13},
                                        {Kind::O_PARTICULA_VELOCIDAD, 41}};
  Stage stage;
  stage.open();
  for (const auto& [kind, frames] : lives) {
    EXPECT_EQ(stage.life_of(stage.make(kind)), frames) << name_of(kind);
  }
}

TEST(Effects, SpecksLiveAndMoveByTheirSize) {
  Stage stage;
  stage.open();
  stage.state.dimension = Direction::left;
  std::set<int> square_lives;
  std::set<int> mote_lives;
  for (int i = 0; i < 30; ++i) {
    const Instance& square = stage.make(Kind::o_cuadrado_blanco_2, Stage::kStart);
    // Read before life_of plays the square to its end. Speed goes with life: 8 frames with 2.4, 32
    // frames with 9.6.
    const double speed = square.velocity.x;
    const int life = stage.life_of(square);
    EXPECT_DOUBLE_EQ(speed, life * 0.3);
    square_lives.insert(life);
    mote_lives.insert(stage.life_of(stage.make(Kind::particula_view_xdd)));
  }
  // A set holds each life once in rising order, so the thirty specks must show all four sizes and
  // no other life.
  EXPECT_THAT(square_lives, ElementsAre(8, 16, 24, 32));
  EXPECT_THAT(mote_lives, ElementsAre(28, 32, 36, 60));
}

TEST(Effects, TheProfileChoosesTheEffectColours) {
  Stage stage;
  stage.open();
  for (const Kind kind :
       {Kind::o_cuadrado_blanco_xddd, Kind::particula_view_xdd, Kind::O_RAYITO_XD}) {
    EXPECT_EQ(stage.make(kind).blend, kMagenta) << name_of(kind);
  }
  EXPECT_EQ(stage.make(Kind::particula_view_xdd2).blend, kCyan);

  // Entries 22, 6 and 47 name colours, as packed blue, green, red: 22 gives 16776960, full blue
  // and green. An entry past the end (48), below zero or with a fraction falls back to white.
  const std::pair<double, int> entries[] = {{22, 16776960},     {6, 8192125},
                                            {47, 8421631},      {48, kWhite.bgr()},
                                            {-1, kWhite.bgr()}, {4.5, kWhite.bgr()}};
  for (const auto& [entry, bgr] : entries) {
    stage.state.color[2] = entry;
    EXPECT_EQ(stage.make(Kind::o_cuadrado_blanco_2).blend.bgr(), bgr) << entry;
  }
}

TEST(Effects, TakeTheColourOfWhatTheyTouchAndKeepIt) {
  // The colour depends on the effect as well as on the object: O_VELOCIDAD_X025 lends 9919 to
  // obj_particle1 but 33023 to O_RAYITO_XD.
  const struct {
    Kind effect;
    Kind touched;
    int bgr;
  } cases[] = {
      {Kind::obj_particle1, Kind::O_VELOCIDAD_X025, 9919},
      {Kind::O_RAYITO_XD, Kind::O_VELOCIDAD_X025, 33023},
      {Kind::O_RAYITO_XD, Kind::O_PORTAL_SIN_ESPEJO, kMagenta.bgr()},  // lends it nothing
      {Kind::O_PARTICULA_ACTS, Kind::O_ORBE_SUBIDA, 65280},
      {Kind::O_ONDA, Kind::O_ORBE_SUBIDA, 32768},
      {Kind::O_ONDA, Kind::O_ORBE_SALTO_23, 4235519},
      {Kind::O_ONDA, Kind::PC_XD, 65535},  // as its parent
      {Kind::O_ONDA, Kind::O_PORTAL_DERECHA, kWhite.bgr()},
  };
  Stage stage;
  stage.open();
  for (const auto& [kind, touched, bgr] : cases) {
    Instance& object = stage.make(touched);
    const Instance& effect = stage.make(kind);
    stage.run();
    // With the object gone, the last frame shows that the effect stored the colour and does not
    // look it up again.
    stage.world.destroy(object);
    stage.run();
    EXPECT_EQ(effect.blend.bgr(), bgr) << name_of(kind) << " on " << name_of(touched);
  }
}

TEST(Effects, AFlashPlaysOnceAndWaitsAtThePacer) {
  Stage stage;
  stage.open();
  Instance& glow = stage.make(Kind::O_RESPLANDOR_XD);
  Instance& flash = stage.make(Kind::O_RESPLANDO_XD2);
  // A moving pacer tells its place before the last step from its place after it; the flashes must
  // wait at the former.
  stage.pacer().velocity.x = 10;
  stage.run(200);
  EXPECT_THAT(flash.blend, AnyOf(kBlack, kWhite));
  EXPECT_EQ(glow.sprite, Sprite::S_VACIO);

  glow.show(Sprite::S_RESPLANDOR, 0, 1);
  flash.show(Sprite::s_resplandor_2, 0, 1);
  EXPECT_EQ(stage.run_until([&] { return glow.sprite == Sprite::S_VACIO; }), 13);
  EXPECT_NEAR(stage.run_until([&] { return flash.sprite == Sprite::S_VACIO; }), 10, 2);
  EXPECT_EQ(glow.position, stage.pacer().position - stage.pacer().velocity);
  EXPECT_EQ(flash.position, glow.position);
}

TEST(Effects, GlowsNeverAddUpOnScreen) {
  Stage stage;
  stage.open();
  stage.make(Kind::O_RESPLANDOR_XD);
  stage.run(5);
  // The first glow is five frames along when three more join it. A single quad at frame 0 means
  // that neither the older glow nor two of the new ones are drawn.
  for (int i = 0; i < 3; ++i) stage.make(Kind::O_RESPLANDOR_XD);
  stage.run();

  std::vector<int> frames;
  for (const auto& item : stage.game.canvas.list()) {
    const auto* quad = std::get_if<Quad>(&item);
    if (quad != nullptr && quad->sprite == Sprite::S_RESPLANDOR) frames.push_back(quad->frame);
  }
  EXPECT_THAT(frames, ElementsAre(0));
}

TEST(Effects, StreaksStartAheadAndFlyAgainstTheRun) {
  Stage stage;
  stage.open();
  stage.state.velocidad = 2;
  for (const Direction direction : {Direction::right, Direction::left}) {
    SCOPED_TRACE(direction == Direction::right ? "rightward" : "leftward");
    stage.state.dimension = direction;
    // The streaks' source takes its new side of the pacer only when a frame has run with the new
    // direction.
    stage.run();
    const double forward = stage.state.forward();
    EXPECT_EQ(stage.the(Kind::O_CREA_PARTICULA).position - stage.pacer().position,
              (Vec2{600 * forward, 0}));
    const Instance& streak = stage.make(Kind::O_PARTICULA_VELOCIDAD);
    EXPECT_EQ(streak.blend, kLime);
    EXPECT_EQ(streak.velocity, (Vec2{-4 * forward, 0}));
  }
}

TEST(Effects, TheFlamePointsTheWayOfTheFlightAndEndsWithIt) {
  // Angles are compared as plain numbers, so -225 must not turn into 135, though both point the
  // same way. Gravity flips the sign of the slanted angles. At speed level 0 the flame stands
  // upright, at 90 or -90 by gravity, even in normal flight.
  const struct {
    double speed_level;
    Direction direction;
    Flight flight;
    int gravity;
    double angle;
  } cases[] = {
      {1, Direction::right, Flight::rising, 1, 45},
      {1, Direction::right, Flight::rising, -1, -45},
      {1, Direction::left, Flight::rising, 1, -225},
      {1, Direction::left, Flight::rising, -1, 225},
      {1, Direction::right, Flight::straight, -1, 0},
      {1, Direction::left, Flight::straight, -1, 180},
      {0, Direction::left, Flight::rising, 1, 90},
      {0, Direction::right, Flight::normal, -1, -90},
  };
  Stage stage;
  stage.open();
  State& state = stage.state;
  const Instance& flame = stage.make(Kind::O_FLAMITA_XD);
  state.color[0] = 3;
  for (const auto& each : cases) {
    state.velocidad = each.speed_level;
    state.dimension = each.direction;
    state.modo.flight = each.flight;
    state.gravedad = each.gravity;
    stage.run();
    ASSERT_TRUE(stage.world.exists(Kind::O_FLAMITA_XD));
    EXPECT_EQ(flame.angle, each.angle);
  }
  EXPECT_EQ(flame.blend, kRed);
  EXPECT_EQ(flame.position, (Vec2{stage.pacer().position.x, Stage::kSpot.y}));

  // The last case left the flight normal, which the flame outlived only because the speed level
  // was 0; with the level back at 1 it ends within a frame.
  state.velocidad = 1;
  EXPECT_EQ(stage.life_of(flame), 1);
}

}  // namespace
}  // namespace brinco

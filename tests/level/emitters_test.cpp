/*
 * Watches what pads, orbs and portals give off while a level runs without a player. The tests make
 * emitters in view of a Stage, run whole frames, and then read the particles from the world or the
 * drawn quads from the canvas. Between them they cover the wait before an emitter fires again, the
 * first step of a mote, the shared limit on live particles, and what the particle option turns
 * off.
 */
#include "core/trigger.h"
#include "tests/level/stage.h"

namespace brinco {
namespace {

using testing::AnyOf;

TEST(Emitters, EachRearmsWhileItEmits) {
  // The stop portal waits for its 12 frames at half speed instead of the alarm.
  const std::pair<Kind, int> waits[] = {{Kind::O_ORBE_RECTO, 30},
                                        {Kind::PC_XD, 30},
                                        {Kind::O_PAD_GRAVEDAD_3, 30},
                                        {Kind::O_PAD_BAJADA_25, 30},
                                        {Kind::O_VELOCIDAD_X0, 24}};
  Stage stage;
  stage.open();
  for (const auto& [kind, frames] : waits) {
    // The cast to a reference throws if a kind is no Trigger, so a wrong entry in the table fails
    // here.
    auto& trigger = dynamic_cast<Trigger&>(stage.make(kind));
    stage.run(3);
    for (int firing = 0; firing < 2; ++firing) {  // the first one's alarm must not end the second
      trigger.disarm();
      EXPECT_EQ(stage.run_until([&] { return trigger.armed(); }), frames) << name_of(kind);
    }
  }
}

TEST(Emitters, APadSendsMotesOfItsColourAwayFromItsBase) {
  const struct {
    Kind pad;
    double yscale;
    double base;
    double way;
    Colour colour;
  } cases[] = {{Kind::O_PAD_SALTO_15, 1, 50, -1, kMagenta},
               {Kind::O_PAD_SALTO_23, -1, -50, 1, kYellow},
               {Kind::O_PAD_BAJADA_25, 1, 0, 1, kLime},
               {Kind::O_PAD_BAJADA_25, -1, 0, -1, kLime}};
  // Each case gets a level of its own, so the only mote there can be comes from the pad under
  // test.
  for (const auto& [pad, yscale, base, way, colour] : cases) {
    SCOPED_TRACE(name_of(pad));
    Stage stage;
    stage.put(pad, Stage::kSpot, {1, yscale});
    stage.enter(Stage::kRoom);
    stage.run();
    const Instance& mote = stage.the(Kind::obj_particle1);
    EXPECT_THAT(mote.velocity, AnyOf(Vec2{0, 5 * way}, Vec2{0, 7 * way}, Vec2{0, 9 * way}));
    // The mote has moved once by now, so taking off one step gives its birthplace: an upright pad
    // at y 650 starts it at 700, and at speed 5 it is seen at 695.
    EXPECT_EQ(mote.position.y - mote.velocity.y, Stage::kSpot.y + base);
    EXPECT_EQ(mote.blend, colour);
  }
}

TEST(Emitters, ShareOneCapForEachKindOfParticle) {
  Stage stage;
  stage.open();
  for (int i = 0; i < 15; ++i) {
    for (const Kind kind : {Kind::O_ORBE_SALTO_10, Kind::O_PAD_SALTO_15, Kind::O_VELOCIDAD_X0}) {
      stage.make(kind);
    }
  }
  // The count is taken after every frame, and the world moves on 100 frames with each call.
  const auto peak = [&](Kind kind) {
    int most = 0;
    for (int frame = 0; frame < 100; ++frame) {
      stage.run();
      most = std::max(most, stage.world.count(kind));
    }
    return most;
  };
  EXPECT_EQ(peak(Kind::O_PARTICULA_ACTS), 20);
  EXPECT_EQ(peak(Kind::obj_particle1), 20);  // by now every emitter has met the cap, and goes on

  // The limited orbs are still running, so these two must push the count past 20 by themselves.
  for (int i = 0; i < 2; ++i) stage.make(Kind::PC_XD);
  EXPECT_GT(peak(Kind::O_PARTICULA_ACTS), 20);
}

TEST(Emitters, OnlyTheUnlimitedOrbIgnoresTheParticleOption) {
  Stage stage;
  stage.state.particulitas = 0;
  stage.open();
  const Instance& orb = stage.make(Kind::O_ORBE_SALTO_15);
  stage.make(Kind::O_PAD_SALTO_15);
  stage.make(Kind::O_VELOCIDAD_X0);
  stage.run(20);
  EXPECT_EQ(orb.scale, (Vec2{1, 1}));
  EXPECT_FALSE(stage.world.exists(Kind::O_PARTICULA_ACTS));
  EXPECT_FALSE(stage.world.exists(Kind::obj_particle1));

  stage.make(Kind::PC_XD);
  stage.run(10);
  EXPECT_EQ(stage.world.count(Kind::O_PARTICULA_ACTS), 4);
}

TEST(Emitters, AnOrbsMaskAndFaceIgnoreItsFlicker) {
  Stage stage;
  stage.open();
  const Instance& orb = stage.make(Kind::O_ORBE_SALTO_15);
  // The diagonal between opposite corners shows both size and turn. A sprite that was not drawn
  // gives zero, which the assertion after the first frame catches.
  const auto face = [&] {
    for (const auto& item : stage.game.canvas.list()) {
      const auto* quad = std::get_if<Quad>(&item);
      if (quad != nullptr && quad->sprite == orb.sprite) return quad->corners[2] - quad->corners[0];
    }
    return Vec2{};
  };
  stage.run();
  const Vec2 diagonal = face();
  ASSERT_GT(diagonal.x, 0);

  stage.run_until([&] { return orb.angle != 0; });
  // Proves that the flicker has shrunk the instance too, or the unchanged face would show nothing.
  EXPECT_LT(orb.scale.x, 1);
  EXPECT_NEAR(length(face() - diagonal), 0, kTolerance);
  EXPECT_EQ(stage.world.shape_of(orb).bounds().size(), (Vec2{70, 70}));
}

}  // namespace
}  // namespace brinco

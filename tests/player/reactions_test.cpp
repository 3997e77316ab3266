// What level objects do, and how that differs between the families of players.

#include "core/pacer.h"
#include "tests/support/airborne.h"

namespace brinco {
namespace {

using testing::ElementsAre;
using enum Kind;

// Tables and results below list their values in this order, so a change here must be made there
// too.
constexpr Kind kOneOfEachFamily[] = {O_PLAYER_01, O_PLAYER_05, O_PLAYER_06, O_PLAYER_08,
                                     O_PLAYER_04_new};

constexpr Vec2 kOutOfTheWay{300, 330};  // under the floor

// Runs a player's reaction alone, with no step or motion around it.
void touch(Course& course, Instance& object) {
  Instance& player = course.player();
  const Kind touched = *course.world.registry().reaction(player.kind(), object.kind());
  player.on_collision(course.game, touched, object);
}

Instance& touch(Course& course, Kind kind) {
  // The offset keeps the object from also being met by ordinary collision when a frame runs, so a
  // reaction happens only when it is called.
  Instance& object = course.world.create(kind, course.player().position + kOutOfTheWay);
  touch(course, object);
  return object;
}

// The frame after the press lets the player take notice of the touch before a reaction is called
// by hand.
void hold(Course& course, Button button = Button::primary) {
  course.press({}, 0, button);
  course.run();
}

TEST(Reactions, OrbsAndPadsThrowEveryFamilyAlikeInEitherGravity) {
  // Speeds are for normal gravity and change sign when it is reversed. At gravity -1,
  // O_ORBE_GRAVEDAD_15 must give 15 * -1 = -15 and leave the gravity at 1.
  const struct {
    Kind kind;
    double speed;
    bool flips = false;
    bool leftward = false;
  } cases[] = {
      {O_ORBE_SALTO_10, -10},
      {O_ORBE_SALTO_15, -15},
      {PC_XD, -15},
      {O_ORBE_SALTO_23, -23},
      {O_ORBE_BAJADA_25, 25},
      {O_ORBE_SALTO_21_DERECHA, -21},
      {O_ORBE_SALTO_21_IZQUIERDA, -21, false, true},
      {O_ORBE_GRAVEDAD_25, -25, true},
      {O_ORBE_GRAVEDAD_3, -3, true},
      {O_ORBE_GRAVEDAD_15, 15, true},
      {O_ORBE_GRAVEDAD_15_DERECHA, 15, true},
      {O_ORBE_GRAVEDAD_15_IZQUIERDA, 15, true, true},
      {O_PAD_SALTO_15, -15},
      {O_PAD_SALTO_23, -23},
      {O_PAD_SALTO_25, -25},
      {O_PAD_SALTO_30, -30},
      {O_PAD_BAJADA_25, 25},
      {O_PAD_SALTO_25_DERECHA, -25},
      {O_PAD_SALTO_25_IZQUIERDA, -25, false, true},
      {O_PAD_GRAVEDAD_3, -3, true},
      {O_PAD_GRAVEDAD_20, -20, true},
  };
  for (const Kind player : kOneOfEachFamily) {
    Airborne course(player);
    hold(course);
    for (const auto& [kind, speed, flips, leftward] : cases) {
      for (const int gravity : {1, -1}) {
        // Gravity and direction are set again before each touch, because the one before may have
        // turned either. Each touch also makes a new object, so none is already spent.
        course.state.gravedad = gravity;
        course.state.dimension = Direction::right;
        touch(course, kind);
        EXPECT_EQ(std::tuple(course.player().velocity.y, course.state.gravedad != gravity,
                             course.state.forward() < 0),
                  std::tuple(speed * gravity, flips, leftward))
            << name_of(player) << " at " << name_of(kind);
      }
    }
  }
}

TEST(Reactions, AnOrbWaitsForATouch) {
  Airborne course(O_PLAYER_01);
  Instance& orb = course.meet(O_ORBE_SALTO_23);
  // The player is still falling although it is at the orb: contact without a touch does nothing.
  EXPECT_GT(course.player().velocity.y, 0);
  course.press();
  course.run();
  EXPECT_EQ(course.player().velocity.y, -23);
  EXPECT_EQ(course.field(orb, "act"), 1);
}

TEST(Reactions, EachFamilyTurnsTheIconItsOwnWay) {
  const struct {
    Kind kind;
    Button button;
    std::array<double, 3> angles;  // from 40 in reversed gravity: the cube, slot 6, slot 8
  } cases[] = {
      {O_ORBE_BAJADA_25, Button::primary, {0, 40, 40}},
      {O_ORBE_GRAVEDAD_25, Button::primary, {0, 40, 40}},
      {O_ORBE_GRAVEDAD_3, Button::primary, {0, -40, -40}},
      {O_ORBE_GRAVEDAD_3, Button::secondary, {0, 40, -40}},
      {O_ORBE_GRAVEDAD_15_DERECHA, Button::primary, {0, -40, -40}},
      {O_ORBE_GRAVEDAD_15, Button::primary, {180, 140, 140}},
      {O_ORBE_GRAVEDAD_15, Button::secondary, {0, 140, 140}},
      {O_PAD_GRAVEDAD_20, Button::primary, {-40, -40, -40}},
      {O_PAD_SALTO_25, Button::primary, {0, 0, 0}},
      {O_PORTAL_GRAVEDAD_NORMAL, Button::primary, {0, -40, -40}},
  };
  for (const auto& [kind, button, expected] : cases) {
    std::vector<double> angles;
    for (const Kind player : {O_PLAYER_01, O_PLAYER_06, O_PLAYER_08}) {
      Airborne course(player, -1);
      hold(course, button);
      // The angle is set after the frame that hold() runs, since that frame could turn the icon.
      // Starting from 40 tells the outcomes apart: 0 is a reset, 40 is left alone and -40 is
      // mirrored.
      course.state.xang = 40;
      touch(course, kind);
      angles.push_back(course.state.xang);
    }
    EXPECT_THAT(angles, testing::ElementsAreArray(expected)) << name_of(kind);
  }
}

TEST(Reactions, HowOftenAnObjectFiresInALongContact) {
  const struct {
    Kind kind;
    Kind player;
    // The value 65 means a firing in every frame, and 1 means once for the whole contact. Three,
    // if evenly spaced from the first frame, need a gap of 22 to 32 frames.
    int firings;  // in 65 frames
  } cases[] = {
      {O_ORBE_SALTO_15, O_PLAYER_01, 1},           {O_ORBE_SALTO_15, O_PLAYER_07, 1},
      {O_ORBE_SALTO_15, O_PLAYER_08, 3},           {O_ORBE_BAJADA_25, O_PLAYER_01, 3},
      {O_PAD_SALTO_15, O_PLAYER_08, 65},           {O_PAD_GRAVEDAD_3, O_PLAYER_01, 3},
      {O_PAD_GRAVEDAD_20, O_PLAYER_01, 65},        {O_PAD_GRAVEDAD_20, O_PLAYER_06, 65},
      {O_PAD_GRAVEDAD_20, O_PLAYER_04_new, 3},     {O_PORTAL_GRAVEDAD_NORMAL, O_PLAYER_05, 1},
      {O_PORTAL_GRAVEDAD_INVERSA, O_PLAYER_05, 3},
  };
  for (const auto& [kind, player, expected] : cases) {
    Airborne course(player);
    hold(course);
    // One object serves for the whole contact, because a new one for each frame would forget that
    // it had fired.
    Instance& object = course.world.create(kind, course.player().position + kOutOfTheWay);
    int firings = 0;
    for (int frame = 0; frame < 65; ++frame) {
      // Height and speed are put back before each touch, so a speed other than 0 right after it
      // can come only from the reaction. The frame is run after the count, which keeps gravity out
      // of it.
      course.player().position.y = Airborne::kHeight;
      course.player().velocity.y = 0;
      touch(course, object);
      firings += course.player().velocity.y != 0 ? 1 : 0;
      course.run();
    }
    EXPECT_EQ(firings, expected) << name_of(player) << " at " << name_of(kind);
  }
}

TEST(Reactions, ATurningPadTurnsThePacerOnlyForSlot8) {
  std::vector<double> speeds;
  for (const Kind player : kOneOfEachFamily) {
    Airborne course(player);
    touch(course, O_PAD_SALTO_25_IZQUIERDA);
    course.run(3);
    speeds.push_back(course.pacer().velocity.x);
  }
  // This pad turns the run state to the left for every family, as the table of orbs and pads
  // shows. The pacer's own velocity follows only for the last two, O_PLAYER_08 and
  // O_PLAYER_04_new, within three frames.
  EXPECT_THAT(speeds, ElementsAre(10, 10, 10, -10, -10));
}

TEST(Reactions, EachFamilyPutsOnItsOwnShow) {
  // Burst, Ray, Streaks, rIng, Flame; a Glow replayed, or one more (+).
  const struct {
    // Letters are added in a fixed order, the effects first, then G, then +, so the expected
    // strings must keep it. For example, BRG is a burst and a ray with the old glow replayed, and
    // I+ is a ring with a second glow.
    Kind kind;
    std::array<const char*, 5> shows;  // for kOneOfEachFamily
    int gravity = 1;
  } cases[] = {
      {O_VELOCIDAD_X2, {"RSG", "RSG", "+", "+", "+"}},
      {O_VELOCIDAD_X05, {"", "", "+", "+", "+"}},
      {O_VELOCIDAD_X0, {"", "", "", "", ""}},
      {O_PORTAL_IZQUIERDA, {"BRG", "BG", "+", "+", "+"}},
      {O_PORTAL_ESPEJO, {"BG", "BG", "", "", ""}},
      {O_PORTAL_TAMANO_025, {"BRG", "BG", "", "", ""}},
      {O_TELEPORT_ENTRADA, {"BRG", "BRG", "", "", ""}},
      {O_PORTAL_PLAYER_08, {"G", "G", "", "G", ""}},
      {O_PORTAL_BOLITA, {"G", "G", "", "", "G"}},
      {O_ORBE_SALTO_10, {"BIG", "BIG", "I+", "I+", "I+"}},
      {O_ORBE_GRAVEDAD_25, {"IG", "IG", "I+", "I+", "I+"}},
      {O_ORBE_RECTO, {"IF", "", "IF", "IF", "IF"}, -1},
      {O_PAD_SALTO_25, {"G", "G", "", "", ""}},
  };
  const std::pair<char, Kind> effects[] = {{'B', O_DECO_ORBE_AMARILLA},
                                           {'R', O_RAYITO_XD},
                                           {'S', O_PARTICULA_VELOCIDAD},
                                           {'I', O_ONDA},
                                           {'F', O_FLAMITA_XD}};
  for (const auto& [kind, expected, gravity] : cases) {
    std::vector<std::string> shows;
    for (const Kind player : kOneOfEachFamily) {
      Airborne course(player, gravity);
      Instance& glow = course.world.create(O_RESPLANDOR_XD);
      hold(course);
      // Away from frame 0, the glow shows a replay by going back to it. It is set after hold(),
      // whose frame would move it on.
      glow.set_frame(3);
      // Any ray already in the room is removed, so that an R can come only from the touch.
      course.world.destroy_all(O_RAYITO_XD);
      touch(course, kind);
      std::string& show = shows.emplace_back();
      for (const auto& [letter, effect] : effects) {
        if (course.world.exists(effect)) show += letter;
      }
      if (glow.frame() == 0) show += 'G';
      if (course.world.count(O_RESPLANDOR_XD) > 1) show += '+';
    }
    EXPECT_THAT(shows, testing::ElementsAreArray(expected)) << name_of(kind);
  }
}

TEST(Reactions, APlainPlayersGlowsDoNotPileUp) {
  Airborne course(O_PLAYER_08);
  for (int i = 0; i < 200; ++i) {
    touch(course, O_PORTAL_DERECHA);
    course.run();
  }
  // With one touch a frame, the glows alive at once are bounded by the frames that one lasts, plus
  // the newest. Glows that never ended would come to about 200.
  EXPECT_LE(course.world.count(O_RESPLANDOR_XD),
            course.assets.sprites()[Sprite::S_RESPLANDOR].frames + 1);
}

TEST(Reactions, PortalsAndTriggersSetTheRunState) {
  const struct {
    Kind kind;
    const char* global;
    double value;
    bool used_up;
  } cases[] = {
      {O_VELOCIDAD_X025, "velocidad", 0.25, false},
      {O_VELOCIDAD_X5, "velocidad", 5, false},
      {O_PORTAL_ESPEJO, "flip", 1, false},
      {O_PORTAL_SIN_ESPEJO, "flip", 0, false},
      {O_ANGULO_25, "angle", 25, false},
      {O_ROTACION_MENOS, "rotacion", -1, false},
      {O_ANGULO_360, "rotacion", 0, false},
      {O_ZOOM_3, "zoom", 3, true},
      {O_LIBREVUELO_1, "librevuelo", 1, true},
      {O_LIBREVIEW_0, "libreview", 0, true},
      {O_CAMBIO_COLOR_12, "color[0]", 12, true},
      {O_EASTER_EGG_01, "color[0]", 12, true},
  };
  // All cases share one course, so each global is read right after its own touch, before a later
  // case can change it.
  Airborne course(O_PLAYER_02);
  const Instance& piece = course.world.create(O_COLOR, course.player().position);
  for (const auto& [kind, global, value, used_up] : cases) {
    // The object is asked at once, with no frame run since the touch, so being used up must be the
    // work of the reaction itself.
    EXPECT_EQ(touch(course, kind).destroyed(), used_up) << name_of(kind);
    const std::vector<brinco::Field> globals = fields_of(course.state);
    // The name must match a field exactly, because the search result is used without a check for a
    // miss.
    EXPECT_EQ(std::ranges::find(globals, global, &brinco::Field::name)->value, value) << global;
  }
  // The piece was made before the colour was chosen and no frame has run since, so the reaction
  // itself must recolour what is already in the room.
  EXPECT_EQ(piece.blend.bgr(), 16664941);
  course.run();
  // The last speed chosen, velocidad 5, still holds after all the other cases. It moves the pacer
  // at 20, twice the usual 10 and not five times.
  EXPECT_EQ(course.pacer().velocity.x, 20);
}

}  // namespace
}  // namespace brinco

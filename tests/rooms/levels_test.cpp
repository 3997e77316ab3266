// The shipped levels, along the winning routes in tests/walkthroughs.

#include "core/levels.h"

#include <fstream>
#include <set>

#include "core/practice.h"
#include "core/theme.h"
#include "core/touch.h"
#include "tests/support/rig.h"
#include "tools/drive/walkthrough.h"

namespace brinco {
namespace {

constexpr int kSecond = kFramesPerSecond;
constexpr Kind kPlayer = Kind::O_CONTROL_PLAYERS_ALV_XD;

// Plays a level's walkthrough. `watch` is called after each frame up to the level's end, with that
// frame's number in the level.
void replay(Rig& rig, const Level& level, const std::function<void(int)>& watch) {
  // Counts only the frames handed to `watch`, so that neither the way into the level nor the O_GG
  // stretch after it shifts the numbers.
  int frame = 0;
  play_walkthrough(rig, level.room, [&] {
    rig.run();
    // An exception, unlike an expectation, abandons the route at once.
    if (rig.world.exists(Kind::O_MUERTE_01)) {
      throw std::runtime_error("died in frame " + std::to_string(frame));
    }
    if (rig.world.room() == level.room && !rig.world.exists(Kind::O_GG)) watch(frame++);
  });
  EXPECT_EQ(rig.world.room(), Room::O_MENU_LEVELS);
}

// Asks the room's stored placements, not a running world, so objects created during play do not
// count.
bool places(const Rig& rig, const Level& level, std::string_view name_start) {
  return std::ranges::any_of(rig.assets.room(level.room).placements, [&](const Placement& placed) {
    return name_of(placed.kind).starts_with(name_start);
  });
}

class EveryLevel : public testing::TestWithParam<std::size_t> {
 protected:
  // The parameter runs from 1 to kLevels.size(), since the end of the Range is exclusive, and
  // shows up in the test names; the array counts from 0.
  const Level& level = kLevels[GetParam() - 1];
};
INSTANTIATE_TEST_SUITE_P(Level, EveryLevel, testing::Range<std::size_t>(1, kLevels.size() + 1),
                         testing::PrintToStringParamName());

TEST_P(EveryLevel, IsWonByItsWalkthroughWhateverTheSeedAndOptions) {
  const char* profiles[] = {
      "",
      "global.fantasy[00]=0\nglobal.rtx[00]=0\nglobal.cubosnew[00]=4000\n",
      "global.pobre[00]=1\nglobal.particulitas[00]=0\nglobal.zarn[00]=1\nglobal.sonido[00]=1\n",
  };
  std::uint64_t seed = 0;
  for (const char* profile : profiles) {
    Rig rig({.seed = ++seed});
    // The temporary stream is flushed and closed at the end of this statement, before the replay
    // starts.
    std::ofstream(rig.saves / "data.ini") << "[perfil]\n" << profile;
    replay(rig, level, [](int) {});
    EXPECT_EQ(rig.saved("global.winner[0" + std::to_string(level.number) + "]"), 1) << profile;
  }
}

TEST_P(EveryLevel, KillsAPlayerWhoNeverTouchesOrNeverLetsGo) {
  for (const bool holding : {false, true}) {
    Rig rig;
    // Pressed before the level is entered, so that the touch is already held when it begins.
    if (holding) rig.press();
    rig.enter(level.room);
    rig.run_until([&] { return rig.world.exists(Kind::O_MUERTE_01); }, 30 * kSecond);
  }
}

TEST_P(EveryLevel, FitsItsSongAndKeepsThePlayerBusyAndInView) {
  constexpr double kMargin = 40;  // screen px
  Rig rig;
  int last_frame = 0;
  int last_touch = 0;
  int unseen_frames = 0;  // the camera may take a moment to catch up after a teleport
  replay(rig, level, [&](int frame) {
    last_frame = frame;
    if (touch_held(rig.game.input) || !rig.state.ya) last_touch = frame;
    const Instance* player = rig.world.first(kPlayer);
    if (player == nullptr) return;
    // An empty rectangle at the player's position on the screen: that point, not the whole body,
    // must stay 40 px inside each edge.
    const Rect spot = Rect::around(rig.world.view().to_screen()(player->position), {});
    unseen_frames =
        Rect::at({}, kScreenSize).grown(-kMargin).contains(spot) ? 0 : unseen_frames + 1;
    // Equality is met in a single frame of a gap, so a long one is reported once, just past three
    // seconds, and not in each frame after.
    EXPECT_NE(frame - last_touch, 3 * kSecond + 1)
        << "nothing to do up to x " << player->position.x;
    // Four frames in a row out of view are accepted; the fifth is reported, once a streak.
    EXPECT_NE(unseen_frames, 5) << "out of view at x " << player->position.x;
  });
  EXPECT_GE(last_frame, 60 * kSecond);
  EXPECT_LE(last_frame, 90 * kSecond);
  EXPECT_LE(last_frame, rig.assets.sounds()[index_of(level.song)].seconds * kSecond);
}

TEST_P(EveryLevel, HasCalmCheckpointsAtMostTenSecondsApart) {
  constexpr int kCalmFrames = 40;  // half a second to react, and time for the reaction to work
  Rig rig;
  // Shares the saves folder of `rig`, so that it can load a checkpoint while `rig` plays on
  // undisturbed.
  Rig loader({.saves = rig.saves});
  loader.state.practixd = true;
  loader.enter(level.room);

  std::size_t flags = 0;
  int last_checkpoint = 0;
  replay(rig, level, [&](int frame) {
    rig.state.practixd = true;
    EXPECT_NE(frame - last_checkpoint, 10 * kSecond + 1) << "since frame " << last_checkpoint;
    const std::vector<Instance*> planted = rig.list(Kind::O_BANDERITA_XD);
    // exchange() stores the new count and yields the old one; if they are equal, no flag was
    // planted in this frame.
    if (std::exchange(flags, planted.size()) == planted.size()) return;

    last_checkpoint = frame;
    return_to_checkpoint(loader.game);
    bool died = false;
    // The loader gets no input, so a player who does nothing for 40 frames after loading must
    // survive.
    for (int i = 0; i < kCalmFrames && !died; ++i) {
      loader.run();
      died = loader.world.exists(Kind::O_MUERTE_01);
    }
    // A smaller number would mean that the loader went back to an older checkpoint.
    EXPECT_EQ(loader.list(Kind::O_BANDERITA_XD).size(), flags);
    EXPECT_FALSE(died) << "after the checkpoint at x " << planted.back()->position.x;
  });
}

TEST_P(EveryLevel, IsFullyDressed) {
  Rig rig;
  for (const char* wanted :
       {"Carga_Especial", "O_COLOR", "O_CAMBIO_COLOR", "O_C_FANTASY", "O_ESCENCIAL", "O_LASERS",
        "T_BLANCO", "O_RESPLANDOR_XD", "O_RESPLANDO_XD2", "O_EASTER_EGG_01", "O_FIN_NIVEL"}) {
    EXPECT_TRUE(places(rig, level, wanted)) << wanted;
  }
  // Names are compared from their start, so O_PORTAL_PLAYER_06 does not count as an O_PLAYER.
  for (const char* unwanted : {"O_PLAYER", "P_", "FPS_MEDIDOR", "O_MUSICA"}) {
    EXPECT_FALSE(places(rig, level, unwanted)) << unwanted;
  }
  std::vector<int> depths;
  for (const TileLayer& layer : rig.assets.room(level.room).scenery->layers) {
    depths.push_back(layer.depth);
  }
  // ElementsAre checks order and number: exactly these five layers, as the room lists them.
  EXPECT_THAT(depths, testing::ElementsAre(kFarTiles, kMiddleTiles, kSecondEffectTiles,
                                           kFirstEffectTiles, kNearTiles));
}

TEST(Levels, BetweenThemTheRoutesMeetEverySortOfLevelObject) {
  // Filled across the levels, so a sort needs to turn up in just one of them.
  std::set<std::string> met;
  for (const Level& level : kLevels) {
    Rig rig;
    std::optional<Shape> body;  // as last seen, for what it meets as it vanishes
    replay(rig, level, [&](int) {
      // While there is no player, the search goes on around the shape from an earlier frame.
      if (const Instance* player = rig.world.first(kPlayer)) body = rig.world.shape_of(*player);
      if (!body) return;
      // A little around it: this also finds the hazards that it clears, and what it uses up.
      rig.world.scene().population.each_fixed_in(
          body->bounds().grown(30), [&](Instance& near) { met.insert(name_of(near.kind())); });
    });
  }
  for (const char* sort :
       {"O_PORTAL_CUBO",   "O_PORTAL_NAVE",      "O_PORTAL_UFO",       "O_PORTAL_BOLITA",
        "O_PORTAL_WAVE",   "O_PORTAL_PLAYER_06", "O_PORTAL_PLAYER_07", "O_PORTAL_PLAYER_08",
        "O_VELOCIDAD_X",   "O_PORTAL_IZQUIERDA", "O_PORTAL_DERECHA",   "O_PORTAL_ESPEJO",
        "O_PORTAL_TAMANO", "O_PORTAL_GRAVEDAD",  "O_TELEPORT_SALIDA",  "O_PORTAL_OYO_02",
        "O_ZOOM",          "O_LIBREVUELO",       "O_ANGULO",           "O_ROTACION",
        "O_ORBE_SALTO",    "O_ORBE_GRAVEDAD",    "O_ORBE_SUBIDA",      "O_ORBE_RECTO",
        "O_PAD",           "O_PELIGRO_01",       "O_PELIGRO_02"}) {
    EXPECT_THAT(met, testing::Contains(testing::StartsWith(sort)));
  }
}

}  // namespace
}  // namespace brinco

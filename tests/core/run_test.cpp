// A level's run: its start, its pace, its view, and its two endings.

#include "core/pacer.h"
#include "core/theme.h"
#include "tests/support/course.h"

namespace brinco {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> texts_of(const Canvas& canvas) {
  std::vector<std::string> texts;
  for (const auto& item : canvas.list()) {
    if (const auto* label = std::get_if<Label>(&item)) texts.push_back(label->text);
  }
  return texts;
}

// The second entry follows without an explicit end to the first run, and it takes the restart's
// path: no cover, but the song is played anew.
TEST(Run, AFirstEntryWaitsBehindTheCoverAndARestartDoesNot) {
  Course course;
  course.enter(Course::kRoom);
  EXPECT_EQ(course.run_until([&] { return !course.world.exists(Kind::Carga_Especial); }), 15);
  EXPECT_EQ(course.player().kind(), Kind::O_PLAYER_01);
  EXPECT_THAT(course.take_calls(), ElementsAre("play Gravity"));
  EXPECT_EQ(course.run_until([&] { return course.pacer().velocity.x == 10; }), 2);
  EXPECT_FALSE(course.desktop.cursor_shown);

  // Leftovers that a restart must clear: despite gravity -1, speed level 4 and leftward travel,
  // the pacer reaches 10 to the right within two frames and the player's gravity points down
  // again.
  course.state.gravedad = -1;
  course.state.velocidad = 4;
  course.state.dimension = Direction::left;
  course.enter(Course::kRoom);
  EXPECT_FALSE(course.world.exists(Kind::Carga_Especial));
  EXPECT_THAT(course.take_calls(), ElementsAre("play Gravity"));
  EXPECT_EQ(course.run_until([&] { return course.pacer().velocity.x == 10; }), 2);
  EXPECT_GT(course.player().gravity.y, 0);
}

TEST(Run, CullingKeepsAsMuchAwakeAheadAsTheViewHasTravelled) {
  Course course;
  course.put(Kind::O_PELIGRO_01, {100, 600});
  course.put(Kind::O_PELIGRO_01, {2700, 600});
  course.put(Kind::O_PELIGRO_01, {3100, 600});
  course.put(Kind::O_PELIGRO_01, {2700, 100});  // above the view
  course.start();
  course.run_until([&] { return course.world.view().corner.x >= 1000; });
  const auto awake = [&] {
    std::vector<bool> flags;
    for (const Instance* spike : course.list(Kind::O_PELIGRO_01)) flags.push_back(spike->active());
    return flags;
  };
  EXPECT_THAT(awake(), ElementsAre(false, true, false, false));

  // Waking all four spikes shows which culling runs when. One frame puts 3100 and the high one
  // back to sleep but leaves the one behind awake; after reapply_pace, the next frame takes the
  // spike at 100 too.
  course.world.activate_all();
  course.run();
  EXPECT_THAT(awake(), ElementsAre(true, true, false, false)) << "only the right side every frame";
  reapply_pace(course.world);
  course.run();
  EXPECT_THAT(awake(), ElementsAre(false, true, false, false));
}

TEST(Run, TheViewZoomsTurnsAndSwingsItsLookAhead) {
  Course course;
  course.start();
  const View& view = course.world.view();
  course.state.zoom = 4;
  course.state.rotacion = 1;
  course.run(120);
  EXPECT_NEAR(view.size.x, 889 * 1.6, 1e-6);
  EXPECT_EQ(view.angle, 30);
  course.state.zoom = 3;
  EXPECT_EQ(course.run_until([&] { return equal(view.size.y, 350); }), 46);

  // Subtracting the velocity undoes the pacer's last step, because the view is set from where the
  // pacer stood before it. The look-ahead is then an even 150, and swings through 300 units to
  // -150 in 30 frames.
  const auto look_ahead = [&] {
    const Instance& pacer = course.pacer();
    return view.rect().centre().x - (pacer.position.x - pacer.velocity.x);
  };
  EXPECT_NEAR(look_ahead(), 150, 1e-6);
  course.meet(Kind::O_PORTAL_IZQUIERDA);
  EXPECT_EQ(course.run_until([&] { return equal(look_ahead(), -150); }), 30);

  course.meet(Kind::O_LIBREVIEW_0);
  const double stopped = view.corner.x;
  course.run(10);
  EXPECT_EQ(view.corner.x, stopped);
}

TEST(Run, TheCameraEasesAfterOtherModesOnlyInFreeFlight) {
  Course course(std::nullopt);
  course.start();
  course.meet(Kind::O_PORTAL_WAVE);
  course.state.velocidad = 0;  // a wave now keeps its height
  course.run(30);
  const Instance& camera = course.the(Kind::O_CAMERA_NEW);
  // The zero speed keeps this gap of 500 from closing by itself, so any vertical movement of the
  // camera would be its own; outside free flight there must be none.
  course.player().position.y = camera.position.y - 500;
  course.run();
  EXPECT_NEAR(camera.velocity.y, 0, 1e-3);

  course.state.librevuelo = true;
  course.run();
  EXPECT_EQ(camera.velocity.y, -48);
  course.run();
  // The first step of 48 leaves 500 - 48 = 452 to go, and the next covers 0.4 of that, 180.8
  // upward.
  EXPECT_NEAR(camera.velocity.y, -0.4 * 452, 1e-3);
}

TEST(Run, LowDetailTakesTheThemeBackAtEveryChangeOfPace) {
  Rig rig;
  rig.state.pobre = 1;
  rig.enter(Room::NIVEL_03);
  rig.run(20);
  // The change of pace has to undo this theme both in the state's colour and in the layer already
  // on the scene, so both are checked.
  set_theme(rig.game, 3);
  reapply_pace(rig.world);
  rig.run();
  EXPECT_EQ(rig.state.color[0], 12);
  EXPECT_EQ(rig.world.scene().layers.front().blend.bgr(), 16664941);
}

TEST(Run, TheBarAndTheReadOutsShowWhereARoomAsksForThem) {
  Course course;
  course.assets.room(Course::kRoom).placements.front().visible = true;  // the pacer
  course.put(Kind::FPS_MEDIDOR, Course::kStart);
  course.desktop.frame_rate = 20;  // while the meter settles
  course.start();
  // The 45 must still be readable after the rate has gone up to 300, so the meter has to keep an
  // earlier reading.
  course.desktop.frame_rate = 45;
  course.run(100);
  course.desktop.frame_rate = 300;
  course.run_until([&] { return course.pacer().position.x > Course::kSize.x / 2; });
  const std::string instances = std::to_string(course.world.count_all());
  EXPECT_THAT(texts_of(course.game.canvas),
              testing::IsSupersetOf<std::string>({"50%", "45", "300", instances}));
}

TEST(Death, StopsTheRunAndRestartsItSixtyFramesLater) {
  Course course;
  course.start();
  course.take_calls();
  course.meet(Kind::O_PELIGRO_01);
  EXPECT_THAT(course.take_calls(), ElementsAre("play SOUND_MUERTE"));
  EXPECT_FALSE(course.audio.is_playing(Sound::Gravity));
  course.run();
  EXPECT_EQ(course.pacer().velocity.x, 0);
  // The count begins after the single frame run above. The start position is exact because the
  // wait ends before the pacer of the new run has moved.
  EXPECT_EQ(course.run_until([&] { return !course.dead(); }), 60);
  EXPECT_EQ(course.pacer().position.x, Course::kStart.x);
}

TEST(Death, ShowsAnAdvertisementTheNinthTimeAndEveryFourthAfterIt) {
  Course course;
  // With sonido at 1 the level makes no sound calls, so a recorded call marks an advertisement: at
  // death 9, then 9 + 4 = 13 and 13 + 4 = 17.
  course.state.sonido = 1;
  std::vector<int> with_ad;
  for (int death = 1; death <= 17; ++death) {
    course.start();
    course.meet(Kind::O_PELIGRO_02);
    if (!course.take_calls().empty()) with_ad.push_back(death);
  }
  EXPECT_THAT(with_ad, ElementsAre(9, 13, 17));
}

TEST(Completion, IsSavedAtOnceOutsidePracticeAndLeadsToTheLevelSelection) {
  for (const bool practice : {false, true}) {
    SCOPED_TRACE(practice ? "in practice" : "outside practice");
    Course course;
    course.state.practixd = practice;
    course.start();
    course.take_calls();
    course.meet(Kind::O_FIN_NIVEL);
    // Read before the 106 frames that lead to the menu: outside practice the win must already be
    // stored, in practice it must not.
    EXPECT_EQ(course.saved("global.winner[02]") == 1, !practice);
    EXPECT_EQ(course.run_until([&] { return course.world.room() == Room::O_MENU_LEVELS; }), 106);
    EXPECT_THAT(course.take_calls(), ElementsAre("ads show", "ads load", "play Menu_SC"));
    EXPECT_EQ(course.state.pasado, 2);
  }
}

TEST(Completion, ComesFromLeavingTheRoomTooAndADeathOnlyCancelsTheLeaving) {
  Course falling(std::nullopt);
  falling.start();
  falling.run_until([&] { return falling.world.room() == Room::O_MENU_LEVELS; });

  Course course;
  course.start();
  course.meet(Kind::O_FIN_NIVEL);
  course.meet(Kind::O_PELIGRO_01);
  // 200 frames outlast the 106 that a completion needs to reach the menu, so still being in the
  // room shows that the death called the change off, while the saved win stays.
  course.run(200);
  EXPECT_EQ(course.world.room(), Course::kRoom);
  EXPECT_EQ(course.saved("global.winner[02]"), 1);
}

TEST(Endings, AreNeverCulled) {
  for (const Kind ending : {Kind::O_MUERTE_01, Kind::O_GG}) {
    Course course;
    course.start();
    const Instance& far_away = course.world.create(ending, {5000, 10});
    // Without an exemption, an object at x 5000 would be put to sleep like the spike at 3100 in
    // the culling test.
    reapply_pace(course.world);
    course.run(5);
    EXPECT_TRUE(far_away.active()) << name_of(ending);
  }
}

TEST(Music, TheMenuSongPlaysOnThroughTheMenusUnlessSoundIsOff) {
  Rig rig;
  rig.enter(Room::O_MENU_LEVELS);
  rig.enter(Room::O_MENU_ICONOS_XD);
  // One call for two menus: the second room must not start the song again.
  EXPECT_THAT(rig.take_calls(), ElementsAre("play Menu_SC"));
  rig.state.sonido = 1;
  rig.run();
  EXPECT_THAT(rig.audio.voices(), IsEmpty());
}

TEST(Music, APlacedSilencerKeepsALevelQuietAndCompletesItWhenRemoved) {
  Course course;
  course.put(Kind::O_MUSICA_PRACTICA, Course::kStart);
  course.state.practixd = true;
  course.start();
  EXPECT_THAT(course.take_calls(), Contains("play PRACTICE"));
  EXPECT_THAT(course.audio.voices(), IsEmpty());
  // No frame is run after the removal, so the removal itself must create the ending and switch
  // practice off.
  course.world.destroy_all(Kind::O_MUSICA_PRACTICA);
  EXPECT_TRUE(course.world.exists(Kind::O_GG));
  EXPECT_FALSE(course.state.practixd);
}

}  // namespace
}  // namespace brinco

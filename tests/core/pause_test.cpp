/*
 * Plays whole courses through keys, taps and counted frames, and checks what a pause holds back
 * and what it lets through. Each case builds its own Course, so no state passes between them.
 * Results are read from the world, the game's state, the recorded calls and the audio voices.
 * Buttons are pressed where the last frame drew them, which ties the tap tests to the drawing.
 */
#include "tests/support/course.h"

namespace brinco {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Field;

// Taps the middle of the picture that was last drawn for a button.
void tap_picture(Course& course, Kind button) {
  for (const auto& item : course.game.canvas.list()) {
    const auto* quad = std::get_if<Quad>(&item);
    if (quad == nullptr || quad->sprite != course.assets.sprite_of(button)) continue;
    // Opposite corners average to the centre even when the quad is turned or mirrored.
    return course.tap((quad->corners[0] + quad->corners[2]) / 2);
  }
  // FAIL returns from this helper only, and the calling test runs on.
  FAIL() << name_of(button) << " is not drawn";
}

TEST(Pause, FreezesTheRunAndItsSoundUntilItIsResumed) {
  Course course;
  course.start();
  // Empties the record, so that the exact list expected below holds nothing from the start of the
  // course.
  course.take_calls();
  const Instance& pacer = course.pacer();
  course.type(Key::escape);
  EXPECT_THAT(course.take_calls(), ElementsAre("ads load", "ads show"));
  const double x = pacer.position.x;
  // At 10 px a frame an unpaused pacer would be 300 px further on.
  course.run(30);
  EXPECT_EQ(pacer.position.x, x);
  EXPECT_TRUE(course.audio.voices().at(0).paused);
  EXPECT_TRUE(course.desktop.cursor_shown);

  course.type(Key::space);
  // The key alone does not end the pause. The next run does, and it moves the pacer by exactly one
  // step of 10 px.
  EXPECT_TRUE(course.state.pause);
  course.run();
  EXPECT_EQ(pacer.position.x, x + 10);
  EXPECT_FALSE(course.audio.voices().at(0).paused);
  EXPECT_FALSE(course.world.exists(Kind::P_MENU));

  course.type(Key::backspace);
  course.take_calls();
  course.type(Key::escape);
  EXPECT_THAT(course.take_calls(), ElementsAre("ads load", "ads show", "ads load", "ads show"));
  course.run();
  EXPECT_EQ(course.world.room(), Room::O_MENU_LEVELS);
}

TEST(Pause, HoldsBackARestartButNotACompletion) {
  Course dying;
  dying.start();
  dying.meet(Kind::O_PELIGRO_01);
  dying.type(Key::escape);
  dying.run(100);
  dying.type(Key::space);
  // The 100 paused frames outlast the 60 that the restart still needs, so a countdown that ran on
  // under the pause would give a smaller number.
  EXPECT_EQ(dying.run_until([&] { return !dying.dead(); }), 60);

  Course winning;
  winning.start();
  winning.meet(Kind::O_FIN_NIVEL);
  winning.type(Key::escape);
  // No key resumes this course, so the change of room has to happen with the pause still on.
  winning.run(104);
  EXPECT_EQ(winning.world.room(), Room::O_MENU_LEVELS);
}

TEST(Pause, HoldsATeleportHalfWay) {
  Course course;
  course.start();
  // The pacer's x has to equal this portal's 900 in the end, which shows that the second half of
  // the teleport ran after the pause.
  course.world.create(Kind::O_PORTAL_OYO_02, {900, 700});
  course.meet(Kind::O_TELEPORT_ENTRADA_02);
  tap_picture(course, Kind::O_PAUSE);
  EXPECT_FALSE(course.world.exists(Kind::O_PLAYER_01));
  course.type(Key::space);
  course.run();
  EXPECT_EQ(course.pacer().position.x, 900);
}

TEST(Pause, EachButtonAnswersAtItsPictureHoweverTheViewStands) {
  // P_RESET and P_PRATICE both bring the pacer back below 600, so practixd tells them apart.
  // P_PLAY instead has to leave it beyond 900.
  const std::pair<Kind, std::function<bool(Course&)>> buttons[] = {
      {Kind::P_PLAY, [](Course& c) { return !c.state.pause && c.pacer().position.x > 900; }},
      {Kind::P_MENU, [](Course& c) { return c.world.room() == Room::O_MENU_LEVELS; }},
      {Kind::P_RESET, [](Course& c) { return !c.state.practixd && c.pacer().position.x < 600; }},
      {Kind::P_PRATICE, [](Course& c) { return c.state.practixd && c.pacer().position.x < 600; }},
  };
  for (const int zoom : {1, 2, 3, 4}) {
    for (const auto& [button, worked] : buttons) {
      Course course;
      course.start();
      course.state.zoom = zoom;
      // The four steps pair zooms 1 to 4 with angles 0, 45, 90 and 135, and the even ones are
      // flipped as well.
      course.state.angle = 45 * (zoom - 1);
      course.state.flip = zoom % 2 == 0;
      course.run(50);
      tap_picture(course, Kind::O_PAUSE);
      tap_picture(course, button);
      course.run(2);
      EXPECT_TRUE(worked(course)) << name_of(button) << " at zoom step " << zoom;
    }
  }
}

TEST(Pause, NoSoundStaysPausedOrComesBackInALaterRun) {
  for (const Kind way_out : {Kind::P_MENU, Kind::P_RESET, Kind::P_PRATICE}) {
    Course course;
    course.start();
    course.meet(Kind::O_PELIGRO_01);
    course.type(Key::escape);
    tap_picture(course, way_out);
    course.run(2);
    EXPECT_FALSE(course.audio.is_playing(Sound::SOUND_MUERTE)) << name_of(way_out);
    // A single matcher also demands that exactly one voice is left.
    EXPECT_THAT(course.audio.voices(), ElementsAre(Field(&RecordedAudio::Voice::paused, false)));
  }
}

TEST(Pause, AReleaseDuringItIsNotLost) {
  for (const bool still_held : {false, true}) {
    Course course;
    course.start();
    course.meet(Kind::O_PORTAL_WAVE);
    course.run(10);
    course.press();
    course.run(5);
    course.type(Key::escape);
    if (!still_held) course.release();
    course.type(Key::space);
    course.run(2);
    // A held touch takes the wave up at -10 and a released one lets it down at 10, so the sign
    // tells whether the release was noticed.
    EXPECT_EQ(course.player().velocity.y, still_held ? -10 : 10);
  }
}

TEST(Mirror, HoldsWhileThereIsNoPlayerAndEndsWithTheRoom) {
  Course course;
  course.start();
  course.meet(Kind::O_PORTAL_ESPEJO);
  EXPECT_EQ(course.run_until([&] { return course.state.xxx < -1; }), 33);
  course.meet(Kind::O_PELIGRO_01);
  std::vector<double> factors;
  while (course.dead()) {
    factors.push_back(course.world.view().mirror);
    course.run();
  }
  // The easing ends 0.04 past -1, less than View::kLongestMirrorStep, and the view has to keep
  // that value for as long as the player is dead.
  EXPECT_THAT(factors, Each(testing::DoubleNear(-1.04, 1e-9)));
  EXPECT_EQ(course.world.view().mirror, 1);
}

}  // namespace
}  // namespace brinco

/*
 * Checks the mixer on SDL's dummy audio driver and on none at all, and the browser with a small
 * shell script as its opener. What they report is counted in lines of captured stderr, and what
 * the opener was given is read from its log.
 */
#include <fstream>
#include <thread>

#include "runtime/files.h"
#include "runtime/sdl/browser.h"
#include "runtime/sdl/mixer.h"
#include "tests/runtime/sdl/hints.h"
#include "tests/support/rig.h"

namespace brinco::sdl {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

TEST(Mixer, PlaysOneSongAtATimeBesideTheEffect) {
  const Hints hints{{SDL_HINT_AUDIODRIVER, "dummy"}};
  const Rig rig;
  Mixer mixer(rig.assets.sounds());
  mixer.play(Sound::Menu_SC, Audio::Repeat::looped);
  mixer.play(Sound::SOUND_MUERTE, Audio::Repeat::looped);
  mixer.pause_all();
  // A paused song still counts as playing.
  EXPECT_TRUE(mixer.is_playing(Sound::Menu_SC));

  mixer.play(Sound::Cure, Audio::Repeat::once);
  mixer.stop(Sound::Menu_SC);
  EXPECT_FALSE(mixer.is_playing(Sound::Menu_SC));
  EXPECT_TRUE(mixer.is_playing(Sound::Cure));

  mixer.stop(Sound::Cure);
  EXPECT_FALSE(mixer.is_playing(Sound::Cure));
  EXPECT_TRUE(mixer.is_playing(Sound::SOUND_MUERTE));
}

TEST(Mixer, WithoutADeviceSaysSoOnce) {
  const Hints hints{{SDL_HINT_AUDIODRIVER, "none"}};
  const Rig rig;
  Mixer mixer(rig.assets.sounds());
  CaptureStderr();
  // Three requests must give one line, not one for each frame.
  for (int frame = 0; frame < 3; ++frame) mixer.play(Sound::Menu_SC, Audio::Repeat::looped);
  EXPECT_EQ(std::ranges::count(GetCapturedStderr(), '\n'), 1);
}

// Returns how many lines were reported.
auto open_page(const std::string& opener, const std::string& address) {
  CaptureStderr();
  Browser browser(opener);
  browser.open(address);
  // The capture has to last until the opener's result is collected, or a late failure would not be
  // counted.
  for (; browser.busy(); browser.collect()) std::this_thread::yield();
  return std::ranges::count(GetCapturedStderr(), '\n');
}

TEST(Browser, HandsOverOnlyWebAddressesUntouchedAndReportsFailure) {
  const TemporaryFolder folder;
  const std::filesystem::path opener = folder.path() / "opener";
  // Ends each argument with a bar in opener.log, so an address split at its space would show as
  // two.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$@\" >>\"$0.log\"\n";
  permissions(opener, std::filesystem::perms::owner_all);

  // A shell would act on the space, the semicolon and the $(c).
  const std::string address = "https://example.org/a b;$(c)";
  EXPECT_EQ(open_page(opener, address), 0);
  for (const char* other : {"", "file:///etc/passwd", "--help"})
    EXPECT_EQ(open_page(opener, other), 1) << other;
  // One entry only: the three refused addresses never reached the opener.
  EXPECT_EQ(read_file(folder.path() / "opener.log"), address + "|");

  // The first opener starts but exits with failure, the second cannot be started; each gives one
  // line.
  EXPECT_EQ(open_page("false", address), 1);
  EXPECT_EQ(open_page(folder.path() / "missing", address), 1);
}

}  // namespace
}  // namespace brinco::sdl

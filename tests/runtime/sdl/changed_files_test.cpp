/*
 * Changes a picture or sound file after start-up has accepted it, then draws or plays it twice:
 * both tries must fail, with a single line on stderr that names the file. Each row builds its own
 * Platform, lets a Change edit the file on the disk, and runs a use that draws into an offscreen
 * frame or starts the mixer. Rows without a change must succeed in silence, so a failure elsewhere
 * is the change's doing and not the set-up's.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "runtime/files.h"
#include "runtime/sdl/mixer.h"
#include "runtime/sdl/offscreen.h"
#include "tests/runtime/asset_folder.h"
#include "tests/runtime/sdl/hints.h"

namespace brinco::sdl {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

constexpr Sound kSong{0};
constexpr Sound kEffect{1};

// The order of the list gives the sounds the numbers 0 and 1 of kSong and kEffect. The copy has to
// come before the inspection, which needs both files.
std::vector<SoundInfo> song_and_effect(const std::filesystem::path& folder) {
  copy_file(folder / "thud.ogg", folder / "bump.ogg");
  return {inspect_sound(folder, {"thud"}), inspect_sound(folder, {"bump", false})};
}

// The tiny game's pictures and two sounds, checked at start-up, and then in the platform's hands.
struct Platform {
  bool shows_box() {
    canvas.clear();
    canvas.draw({.sprite = *sprites.find("box"), .position = {500, 500}, .scale = {10, 10}});
    return std::ranges::count(offscreen.draw(canvas.list()), kWhite) > 0;
  }
  bool plays(Sound sound) {
    // Looped, so that a short sound cannot have ended before the question below.
    mixer.play(sound, Audio::Repeat::looped);
    return mixer.is_playing(sound);
  }

  // Members are built in this order: the hints pick SDL's dummy drivers before the frame or the
  // mixer needs one, and the files exist before the tables that are made from them.
  Hints hints{{SDL_HINT_VIDEODRIVER, "dummy"}, {SDL_HINT_AUDIODRIVER, "dummy"}};
  tiny::AssetFolder folder;
  SpriteTable sprites{folder.path() / "sprites", {}};
  std::vector<SoundInfo> sounds = song_and_effect(folder.path() / "sounds");
  Canvas canvas{sprites};
  Offscreen offscreen{sprites};
  Mixer mixer{sounds};
};

// Each file is used twice after the change, and the row without one shows that the use works.
TEST(ChangedFiles, AreLeftOutWithOneLineEachWhilePlayGoesOn) {
  using Change = std::function<void(const std::filesystem::path&)>;
  const Change damage = [](const std::filesystem::path& file) {
    std::string bytes = read_file(file).value();
    bytes[bytes.size() / 2] ^= 0xff;
    std::ofstream(file, std::ios::binary) << bytes;
  };
  const Change cut = [](const std::filesystem::path& file) {
    resize_file(file, file_size(file) / 2);
  };
  const Change remove = [](const std::filesystem::path& file) { std::filesystem::remove(file); };
  // Opening a pipe that nothing writes to would wait for ever.
  const Change pipe = [&](const std::filesystem::path& file) {
    // mkfifo fails where the name is already taken.
    remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
  };
  const auto become = [](const std::string& bytes) -> Change {
    return
        [=](const std::filesystem::path& file) { std::ofstream(file, std::ios::binary) << bytes; };
  };
  const Change shrink = become(tiny::png_of_size(10, 10));
  const Change swell = become(tiny::png_of_size(40, 60));
  // At four bytes a pixel this picture would take 4 TB, so the claim alone must be enough to
  // refuse it.
  const Change lie = become(tiny::png_claiming(1'000'000, 1'000'000));
  const Change lengthen = become(tiny::sound_claiming(30 * 60));
  const auto shows_box = [](Platform& platform) { return platform.shows_box(); };
  const auto plays = [](Sound sound) {
    return [=](Platform& platform) { return platform.plays(sound); };
  };
  const std::string picture = "sprites/all/box.png";
  const std::string song = "sounds/thud.ogg";
  const std::string effect = "sounds/bump.ogg";
  const struct {
    std::string file;
    Change change;
    std::function<bool(Platform&)> use;
  } cases[] = {
      {picture, nullptr, shows_box},     {picture, damage, shows_box},
      {picture, cut, shows_box},         {picture, remove, shows_box},
      {picture, shrink, shows_box},      {picture, swell, shows_box},
      {picture, lie, shows_box},         {picture, pipe, shows_box},
      {song, nullptr, plays(kSong)},     {song, damage, plays(kSong)},
      {song, cut, plays(kSong)},         {song, remove, plays(kSong)},
      {effect, nullptr, plays(kEffect)}, {effect, damage, plays(kEffect)},
      {effect, cut, plays(kEffect)},     {effect, lengthen, plays(kEffect)},
  };
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const auto& [file, change, use] = cases[row];
    Platform platform;
    if (change) change(platform.folder.path() / file);
    CaptureStderr();
    // Both uses run before the checks, as an && or || on the calls themselves could skip the
    // second.
    const bool first = use(platform);
    const bool second = use(platform);
    const std::string errors = GetCapturedStderr();
    if (!change) {
      EXPECT_TRUE(first && second) << file;
      EXPECT_EQ(errors, "") << file;
      continue;
    }
    EXPECT_FALSE(first || second) << file;
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_THAT(errors, testing::HasSubstr((platform.folder.path() / file).string())) << errors;
  }
}

}  // namespace
}  // namespace brinco::sdl

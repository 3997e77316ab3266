/*
 * Builds the game and its window, then loops until the world ends or the window's poll returns
 * false. Each pass asks the pace how many frames are due and sleeps if there are none; otherwise
 * it polls input once, runs those frames and draws only the last state. Exceptions travel up to
 * `main`, which reports them and returns a failure code.
 */
#include <random>
#include <thread>

#include "core/pictures.h"
#include "game.h"
#include "runtime/no_ads.h"
#include "runtime/report.h"
#include "runtime/save_folder.h"
#include "runtime/sdl/host.h"
#include "runtime/sdl/mixer.h"
#include "runtime/sdl/window.h"

namespace brinco {
namespace {

constexpr const char* kTitle = "Brinco";
constexpr const char* kSaveFolderName = "brinco";

Seconds now() { return std::chrono::steady_clock::now().time_since_epoch(); }

void run(Game& game, sdl::Window& window, sdl::Host& host) {
  Pace pace(now());
  Room loaded_room = game.world.room();  // the splash starts at once, and loads as it goes
  while (!game.world.ended()) {
    const Seconds start = now();
    const int frames = pace.frames_due(start);
    if (frames == 0) {
      std::this_thread::sleep_for(pace.rest());
      continue;
    }

    if (!window.poll(game.input)) return;
    for (int i = 0; i < frames; ++i) game.run_frame();
    // Compared after all the due frames, so two changes of room in one pass lead to a single call,
    // for the last room.
    if (loaded_room != game.world.room()) {
      loaded_room = game.world.room();
      window.renderer().textures().keep_only(pictures_for_room(game));
    }
    window.renderer().draw(game.canvas.list());
    // Taken before presenting, so that with one frame due the gauge counts the work and not the
    // wait.
    const Seconds drawn = now();
    window.present();

    // Presenting is mostly waiting for the display, unless the game is falling behind.
    host.gauge.add((frames > 1 ? now() : drawn) - start);
    host.browser.collect();
  }
}

void play() {
  const std::filesystem::path saves = find_save_folder(kSaveFolderName);
  // Locals are destroyed in reverse order, so the claim outlives the game that is given this
  // folder.
  const SaveClaim claim = claim_save_folder(saves);
  const Registry registry = make_registry();
  const Assets assets(catalogue(), find_asset_folder());

  sdl::Window window(kTitle, assets.sprites(), assets.sprites().require("window_icon"));
  sdl::Mixer mixer(assets.sounds());
  sdl::Host host;
  NoAds ads;
  Game game(registry, assets, {mixer, ads, host, saves}, std::random_device()());

  run(game, window, host);
  game.world.close();
}

}  // namespace
}  // namespace brinco

int main() {
  try {
    brinco::play();
    return EXIT_SUCCESS;
  } catch (const brinco::FolderInUse& error) {
    brinco::report(error.what());
    brinco::sdl::show_alert(brinco::kTitle, error.what());
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    brinco::report(error.what());
    return EXIT_FAILURE;
  }
}

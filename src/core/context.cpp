/*
 * Builds the game object, runs its frames and claims the folder it saves to. A frame prepares the
 * input first and then hands it, with the canvas, to the world. The constructor and the claim
 * share the two file names, so what is claimed matches what is opened.
 */
#include "core/context.h"

#include <array>
#include <string_view>

namespace brinco {
namespace {

constexpr const char* kProfileFile = "data.ini";
constexpr const char* kPracticeFile = "practica";

}  // namespace

// Members are built in the order the struct declares them, so random is ready before world
// receives it, and profile before its file is passed to practice_snapshot.
Game::Game(const Registry& registry, const Assets& assets, const Services& services,
           std::uint64_t seed)
    : random(seed),
      world(*this, registry, assets, random),
      canvas(assets.sprites()),
      audio(services.audio),
      ads(services.ads),
      desktop(services.desktop),
      profile(services.save_folder / kProfileFile, "perfil"),
      practice_snapshot(services.save_folder / kPracticeFile, profile.file()) {}

void Game::run_frame() {
  input.begin_frame();
  world.run_frame(input, canvas);
}

void request_interstitial(Ads& ads) {
  ads.load_interstitial();
  ads.show_interstitial();
}

SaveClaim claim_save_folder(const std::filesystem::path& folder) {
  constexpr std::array<std::string_view, 2> kSaves = {kProfileFile, kPracticeFile};
  return {folder, kSaves};
}

}  // namespace brinco

#include "core/context.h"

#include "runtime/files.h"

namespace brinco {
namespace {

constexpr const char* kProfileFile = "data.ini";
constexpr const char* kPracticeFile = "practica";

}  // namespace

Game::Game(const Registry& registry, const Assets& assets, const Services& services,
           std::uint64_t seed)
    : random(seed),
      world(*this, registry, assets, random),
      canvas(assets.sprites()),
      audio(services.audio),
      ads(services.ads),
      desktop(services.desktop),
      profile(services.save_folder / kProfileFile, "perfil"),
      practice_snapshot(services.save_folder / kPracticeFile) {}

void Game::run_frame() {
  input.begin_frame();
  world.run_frame(input, canvas);
}

void request_interstitial(Ads& ads) {
  ads.load_interstitial();
  ads.show_interstitial();
}

FolderLock claim_save_folder(const std::filesystem::path& folder) {
  FolderLock lock(folder);
  if (lock.held()) {
    for (const char* file : {kProfileFile, kPracticeFile}) remove_drafts(folder / file);
  }
  return lock;
}

}  // namespace brinco

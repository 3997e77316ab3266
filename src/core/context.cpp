#include "core/context.h"

namespace brinco {

Game::Game(const Registry& registry, const Assets& assets, const Services& services,
           std::uint64_t seed)
    : random(seed),
      world(*this, registry, assets, random),
      canvas(assets.sprites()),
      audio(services.audio),
      ads(services.ads),
      desktop(services.desktop),
      profile(services.save_folder / "data.ini", "perfil"),
      practice_snapshot(services.save_folder / "practica") {}

void Game::run_frame() {
  input.begin_frame();
  world.run_frame(input, canvas);
}

void request_interstitial(Ads& ads) {
  ads.load_interstitial();
  ads.show_interstitial();
}

}  // namespace brinco

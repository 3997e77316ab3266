#include "core/camera.h"

#include "core/core.h"
#include "core/pacer.h"

namespace brinco {
namespace {

constexpr double kLookAheadRate = 10;  // px per frame, after a turn
constexpr double kWideGap = 480;       // px
constexpr double kWideGapSpeed = 48;   // px per frame
constexpr double kEasingFrames = 2.5;  // a narrower gap closes at the speed that would take this

// The first of these that exists sets the camera's height in free flight.
constexpr Kind kFollowedPlayers[] = {Kind::O_PLAYER_01, Kind::O_PLAYER_02, Kind::O_PLAYER_03,
                                     Kind::O_PLAYER_04, Kind::O_PLAYER_05, Kind::P_VOIDER_NORMAL};

const Instance* followed_player(const Game& game) {
  if (!game.state.librevuelo) return game.world.first(Kind::O_PLAYER_01);
  for (const Kind kind : kFollowedPlayers) {
    if (const Instance* player = game.world.first(kind)) return player;
  }
  return nullptr;
}

// Stands ahead of the pacer, at the player's height.
class CameraTarget : public Instance {
 public:
  void on_create(Game& game) override { game.world.create(Kind::O_CAMERA_NEW, position); }

  void on_step(Game& game) override {
    dimesiones =
        std::clamp(dimesiones + kLookAheadRate * game.state.forward(), -kLookAhead, kLookAhead);
    const Instance* pacer = find_pacer(game.world);
    if (pacer != nullptr && game.state.libreview) position.x = pacer->position.x + dimesiones;
    if (const Instance* player = followed_player(game)) position.y = player->position.y;
  }

  template <class Archive>
  void serialize(Archive& archive) {
    archive(bounded(CEREAL_NVP(dimesiones), -kLookAhead, kLookAhead));
  }

 private:
  double dimesiones = kLookAhead;  // the look-ahead of the moment
};

// Keeps the target's x, and eases toward its height.
class Camera : public Instance {
 public:
  void on_step(Game& game) override {
    game.world.view().followed = kind();
    const Instance* target = game.world.first(Kind::O_VIEW_1);
    if (target == nullptr) return;
    position.x = target->position.x;
    const double gap = target->position.y - position.y;
    velocity.y = std::abs(gap) > kWideGap ? std::copysign(kWideGapSpeed, gap) : gap / kEasingFrames;
  }
};

}  // namespace

void register_camera(Registry& registry) {
  registry.add<CameraTarget>(Kind::O_VIEW_1);
  registry.add<Camera>(Kind::O_CAMERA_NEW);
}

}  // namespace brinco

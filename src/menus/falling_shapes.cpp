#include "core/context.h"
#include "menus/menus.h"

namespace brinco {
namespace {

constexpr double kGravity = 0.3;  // px per frame, each frame
constexpr double kScales[] = {1, 0.8, 0.6, 0.4, 0.2};
constexpr int kLanes = 63;
constexpr double kLaneWidth = 25;  // px

constexpr Colour kPressedTints[] = {kCyan, kDarkGreen, kRed, kBlue, kApricot, kYellow, kPurple};

// Something to play with behind the buttons: it falls until a press sends it back up.
class FallingShape : public Instance {
 public:
  void on_create(Game& game) override {
    set_scale(game.random.pick(kScales));
    gravity = {0, kGravity};
  }

  void on_pointer_pressed(Game& game) override {
    velocity.y = 0;
    gravity = {0, -kGravity};
    blend = game.random.pick(kPressedTints);
  }

  void on_outside_room(Game& game) override {
    game.world.create(kind(), {kLaneWidth * game.random.integer(1, kLanes), 0});
    game.world.destroy(*this);
  }
};

}  // namespace

void register_falling_shapes(Registry& registry) { registry.add<FallingShape>(Kind::M_DECO_03); }

}  // namespace brinco

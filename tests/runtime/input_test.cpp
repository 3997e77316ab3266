/*
 * Checks how the state of pointers and keys becomes events on instances. The tests set buttons and
 * positions on box.game.input between frames, and input_events runs one frame and keeps just the
 * pointer and key events of one instance. Pointer positions are in screen pixels.
 */
#include "tests/runtime/sandbox.h"

namespace brinco::tiny {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs a frame.
std::vector<std::string> input_events(Sandbox& box, const Instance& instance) {
  box.run();
  std::vector events = box.events_of(instance);
  std::erase_if(events, [](const std::string& event) {
    return event.find("pointer") == std::string::npos && !event.starts_with("key");
  });
  return events;
}

TEST(Input, LosesNoTapThatIsShorterThanAFrame) {
  Sandbox box;
  Instance& target = box.world.create(kLate, {100, 100});
  target.visible = false;
  Pointer& finger = box.game.input.pointers[3];
  finger.position = {200, 200};
  // Five calls make four changes, since the repeated true is no new press. One change is taken per
  // frame, so the two taps last four frames, and the pointer leaves in the fifth.
  for (const bool down : {true, false, true, true, false}) finger.primary.set(down);

  for (int tap = 0; tap < 2; ++tap) {
    EXPECT_THAT(input_events(box, target), ElementsAre("pointer_held", "pointer_pressed"));
    EXPECT_THAT(input_events(box, target),
                ElementsAre("pointer_released", "global_pointer_released"));
  }
  EXPECT_THAT(input_events(box, target), ElementsAre("pointer_leave"));
  EXPECT_THAT(input_events(box, target), IsEmpty());
}

TEST(Input, FindsTheRoomThroughTheViewAndTheGuiWithoutIt) {
  Sandbox box;
  box.world.view().corner = {1000, 200};
  box.world.create(kLate, {1200, 400});
  box.world.create(kLate, {200, 200});
  box.world.create(kButton, {100, 100});
  // Through the view this is (1000, 200) + (400, 400) / 2 = (1200, 400), where instance 1 is; the
  // GUI, magnified four times, has it at (100, 100), on the button.
  box.game.input.pointers[0].position = {400, 400};
  box.game.input.pointers[0].primary.set(true);
  box.run();
  EXPECT_THAT(box.ids("pointer_pressed"), ElementsAre(1, 3));
}

TEST(Input, ReleasesEverythingAtOnce) {
  Sandbox box;
  const Instance& listener = box.world.create(kPoint);
  Input& input = box.game.input;
  input.pointers[0].secondary.set(true);
  input.pointers[9].primary.set(true);
  input.key(Key::z).set(true);
  box.run(2);
  input.release_everything();
  EXPECT_THAT(input_events(box, listener), ElementsAre("global_pointer_released", "key_released"));
  EXPECT_FALSE(input.any_held(Button::primary) || input.any_held(Button::secondary));
}

}  // namespace
}  // namespace brinco::tiny

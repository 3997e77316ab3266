/*
 * Pushes touch, mouse and key events into SDL's queue, has the window turn them into Input frame
 * by frame, and checks the pointers and buttons that result. The 960 square window shows the 1920
 * by 1080 screen at half size, 540 high, with bars of 210. A window point (x, y) is thus (2x, 2(y
 * - 210)) on the screen.
 */
#include "runtime/sdl/window.h"

#include "tests/runtime/sdl/hints.h"
#include "tests/support/rig.h"

namespace brinco::sdl {
namespace {

// Events go through SDL's queue into a square window, whose picture has bars above and below.
class WindowInput : public testing::Test {
 protected:
  static constexpr int kSide = 960;

  WindowInput() {
    // Creating the window has queued events that carry its ID, which the pushed events need. This
    // also empties the queue before a test begins.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      if (event.type == SDL_WINDOWEVENT) id = event.window.windowID;
    }
    SDL_SetWindowSize(SDL_GetWindowFromID(id), kSide, kSide);
    // Runs a frame at the new size before any test sends input.
    next_frame();
  }

  void next_frame() {
    // Polling comes before begin_frame(), so that events pushed by a test show in the input of
    // this same frame.
    EXPECT_TRUE(window.poll(input));
    input.begin_frame();
    window.renderer().draw(DrawList());
    window.present();
  }
  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  // SDL gives finger positions as fractions of the window, unlike the mouse's pixels.
  void finger(Uint32 type, SDL_FingerID number, float x = 0.5, float y = 0.5) const {
    push({.tfinger = {
              .type = type, .touchId = 1, .fingerId = number, .x = x, .y = y, .windowID = id}});
  }
  void press_mouse(Uint32 device, Uint8 button, int x, int y) const {
    push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .windowID = id,
                     .which = device,
                     .button = button,
                     .state = SDL_PRESSED,
                     .x = x,
                     .y = y}});
  }

  Hints hints{{SDL_HINT_VIDEODRIVER, "dummy"}};
  Rig rig;
  Window window{"", rig.assets.sprites(), rig.assets.sprites().require("window_icon")};
  Uint32 id = 0;
  Input input;
};

TEST_F(WindowInput, EachFingerKeepsAPointerOfItsOwnOnTheLetterboxedScreen) {
  finger(SDL_FINGERDOWN, 70, 0.25, 0.25);
  finger(SDL_FINGERDOWN, 30);
  next_frame();
  // 0.25 * 960 = 240, which gives 2 * 240 = 480 across and 2 * (240 - 210) = 60 down. Finger 70
  // came first and has pointer 0, though its number is higher.
  EXPECT_EQ(input.pointers[0].position, (Vec2{480, 60}));
  EXPECT_TRUE(input.pointers[0].primary.pressed() && input.pointers[1].primary.pressed());

  finger(SDL_FINGERUP, 70, 0.25, 0.5);
  finger(SDL_FINGERMOTION, 30, 1, 0.75);
  next_frame();
  EXPECT_TRUE(input.pointers[0].primary.released() && input.pointers[1].primary.held());
  // Lifting a finger also moves its pointer to where it was lifted.
  EXPECT_EQ(input.pointers[0].position, (Vec2{480, 540}));
  EXPECT_EQ(input.pointers[1].position, (Vec2{1920, 1020}));
}

TEST_F(WindowInput, AnEleventhFingerIsIgnored) {
  for (int number = 0; number <= 10; ++number) finger(SDL_FINGERDOWN, number);
  // The finger without a pointer must not release one that belongs to another.
  finger(SDL_FINGERUP, 10);
  next_frame();
  next_frame();
  for (const Pointer& pointer : input.pointers) EXPECT_TRUE(pointer.primary.held());
}

TEST_F(WindowInput, ATapShorterThanAFrameIsHeldForOneAndItsMouseEchoIsIgnored) {
  finger(SDL_FINGERDOWN, 1);
  finger(SDL_FINGERUP, 1);
  // SDL marks mouse events that it makes from touches with this ID. Heeding this one would move
  // pointer 0 to the corner and leave it held.
  press_mouse(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 0, 0);
  next_frame();
  EXPECT_TRUE(input.pointers[0].primary.pressed());
  next_frame();
  EXPECT_TRUE(input.pointers[0].primary.released());
  next_frame();
  EXPECT_FALSE(input.any_held(Button::primary));
  EXPECT_EQ(input.pointers[0].position, kScreenSize / 2);
}

TEST_F(WindowInput, LosingFocusReleasesEverything) {
  finger(SDL_FINGERDOWN, 1);
  press_mouse(0, SDL_BUTTON_RIGHT, 100, 260);
  push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_w}}});
  next_frame();
  // The mouse shares pointer 0 with the first finger, and its later position stands: 2 * 100 and 2
  // * (260 - 210).
  EXPECT_EQ(input.pointers[0].position, (Vec2{200, 100}));
  EXPECT_TRUE(input.any_held(Button::secondary) && input.key(Key::w).held());

  push({.window = {.type = SDL_WINDOWEVENT, .windowID = id, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  // A finger that still moves after the loss of focus must not press its pointer again.
  finger(SDL_FINGERMOTION, 1);
  next_frame();
  next_frame();
  EXPECT_FALSE(input.any_held(Button::primary) || input.any_held(Button::secondary) ||
               input.key(Key::w).held());
}

}  // namespace
}  // namespace brinco::sdl

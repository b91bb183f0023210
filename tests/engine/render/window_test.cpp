// The platform window under SDL's offscreen driver: mouse events become
// touch 0 in logical screen pixels from the lower-left corner, scaled from
// the window's size; other events pass through as plain events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/render/window.h"
#include "tests/engine/render/sdl_test_events.h"

namespace engine {
namespace {

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e = MouseEvent(type, x, y);
  SDL_PushEvent(&e);
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // A window half the logical size: every window pixel is two logical ones.
    window_ = Window::Create({.title = "events", .logicalWidth = 720, .logicalHeight = 1280});
    if (!window_) {
      GTEST_SKIP() << "no GL 3.3 window";
    }
    window_->PollEvents();  // drop start-up events
  }
  std::unique_ptr<Window> window_;
};

TEST_F(WindowTest, MouseIsTouchZeroInLogicalPixelsFromTheBottom) {
  PushMouse(SDL_MOUSEMOTION, 5, 5);  // not pressed: no touch
  PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  PushMouse(SDL_MOUSEMOTION, 30, 40);
  PushMouse(SDL_MOUSEBUTTONUP, 30, 40);
  const auto events = window_->PollEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, PlatformEventType::PointerDown);
  EXPECT_EQ(events[0].pointerId, 0);
  EXPECT_EQ(events[0].position, Vec2(20, 1280 - 40));
  EXPECT_EQ(events[1].type, PlatformEventType::PointerMove);
  EXPECT_EQ(events[1].position, Vec2(60, 1280 - 80));
  EXPECT_EQ(events[2].type, PlatformEventType::PointerUp);
}

TEST_F(WindowTest, KeysAndQuitArePlainEvents) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const auto events = window_->PollEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, PlatformEventType::KeyDown);
  EXPECT_EQ(events[0].key, KeyCode::Escape);
  EXPECT_EQ(events[1].type, PlatformEventType::Quit);
}

}  // namespace
}  // namespace engine

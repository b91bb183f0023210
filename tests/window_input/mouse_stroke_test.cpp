// A mouse in a real SDL window (offscreen driver) draws in shipped levels:
// SDL button and motion events, pushed into SDL's queue in window pixels,
// go the program's whole way (the window's event mapping, the platform
// bridge, the input queue, the event system's ray onto the drawing area)
// into the level's game, fast and slow alike.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"
#include "games/legspin/Character.h"
#include "games/legspin/Game.h"
#include "games/mcgesture/Game.h"
#include "main/GameSetup.h"
#include "main/PlatformBridge.h"
#include "tests/level_support/shipped_level.h"

namespace {

// Window pixels, top-down; the window is half the logical 720 × 1280 screen.
struct WindowPoint {
  int x, y;
};

void PushButton(Uint32 type, WindowPoint p) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = p.x;
  e.button.y = p.y;
  SDL_PushEvent(&e);
}

void PushMotion(WindowPoint p) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = p.x;
  e.motion.y = p.y;
  SDL_PushEvent(&e);
}

// The parameter is the number of frames between two moves of the mouse.
class MouseInWindow : public ::testing::TestWithParam<int> {
 protected:
  MouseInWindow() : level_(60, drawgame::RegisterGameTypes) {}

  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (!engine::RenderSystem::Get().OpenWindow()) GTEST_SKIP() << "no GL 3.3 window";
    drawgame::ConnectPlatformEvents();
    level_.Frame();  // the window's start-up events
  }

  // Presses at the first point, moves through the others with GetParam()
  // frames between moves (5 frames at 60 fps: a move every 83 ms; 0: the
  // whole stroke arrives at once), releases at the last point and lets the
  // release be handled.
  void Stroke(const std::vector<WindowPoint>& points) {
    PushButton(SDL_MOUSEBUTTONDOWN, points.front());
    for (int f = 0; f < GetParam(); ++f) level_.Frame();
    for (size_t i = 1; i < points.size(); ++i) {
      PushMotion(points[i]);
      for (int f = 0; f < GetParam(); ++f) level_.Frame();
    }
    PushButton(SDL_MOUSEBUTTONUP, points.back());
    // A stroke that arrived at once still needs its press, drag and release frames.
    for (int f = 0; f < 5; ++f) level_.Frame();
  }

  level_test::ShippedLevel level_;
};

// The digit 1 as the level's bot draws it: a vertical line of 36 points
// from logical (400, 780) down to (400, 480).
std::vector<WindowPoint> DigitOne() {
  std::vector<WindowPoint> points;
  for (int i = 0; i < 36; ++i) points.push_back({200, 250 + i * 150 / 35});
  return points;
}

// A V across the LegSpin_1 drawing area, from logical (300, 800) through
// (380, 740) to (470, 800).
std::vector<WindowPoint> LegsV() {
  std::vector<WindowPoint> points;
  for (int i = 0; i <= 30; ++i) {
    const float x = 300 + 170 * i / 30.0f;
    const float y = i <= 12 ? 800 - 60 * i / 12.0f : 740 + 60 * (i - 12) / 18.0f;
    points.push_back({static_cast<int>(x / 2), static_cast<int>((1280 - y) / 2)});
  }
  return points;
}

class DigitByMouse : public MouseInWindow {};
class LegsByMouse : public MouseInWindow {};

// MCGesture_1 asks which animal flies; the right answer sits in slot 1.
TEST_P(DigitByMouse, IsRead) {
  auto& game = level_.LoadGame<MCGestureGame::Game>("MCGesture_1");
  game.BeginGame(false);
  ASSERT_TRUE(level_.RunUntil([&] { return game.stroke.capture.isGestureDataLoaded; }, 5));
  Stroke(DigitOne());
  EXPECT_GT(game.stroke.capture.points.size(), 30u) << "one point per move";
  EXPECT_EQ(game.state, MCGestureGame::Game::STATE::RESULT);
  EXPECT_TRUE(game.items[1]->IsSelected());
  EXPECT_FALSE(game.HasLost());
}

TEST_P(LegsByMouse, AreBuilt) {
  engine::Layers::LoadSettings(level_test::PackageDir() + "/ProjectSettings/layers.json");
  auto& game = level_.LoadGame<LegSpinGame::Game>("LegSpin_1");
  game.BeginGame(false);
  level_.Frame();
  ASSERT_FALSE(game.character->isGameBegin);
  Stroke(LegsV());
  // The press lands where the logical screen point (300, 800) meets the
  // drawing area: the window's pixels were scaled and turned bottom-up.
  const engine::RaycastResult press = engine::EventSystem::Get().Raycast({300, 800});
  ASSERT_TRUE(press.gameObject) << "the drawing area is under the press";
  EXPECT_LT(glm::distance(game.dummyTransform->position(), press.worldPosition), 0.05f);
  // At once, the moves add up to one drag to the V's end: a straight leg.
  EXPECT_GE(game.points.size(), GetParam() == 0 ? 2u : 3u) << "the turn of the V is a point";
  EXPECT_TRUE(game.character->isGameBegin) << "the release built the legs";
}

std::string FramesPerMove(const testing::TestParamInfo<int>& info) {
  return std::to_string(info.param) + "FramesPerMove";
}

// A stroke read at once is a single drag: too few points for a digit.
INSTANTIATE_TEST_SUITE_P(FastAndSlow, DigitByMouse, ::testing::Values(1, 5), FramesPerMove);
INSTANTIATE_TEST_SUITE_P(AtOnceFastAndSlow, LegsByMouse, ::testing::Values(0, 1, 5), FramesPerMove);

}  // namespace

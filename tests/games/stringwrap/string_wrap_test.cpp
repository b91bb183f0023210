// One hold in a real engine: the line grows a fixed step per held frame,
// then wraps round the outline edge by edge (the part longer than an edge
// carried on to the next one), and the grown share of the perimeter decides.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/setup/engine_systems.h"
#include "games/stringwrap/Game.h"
#include "games/stringwrap/ItemPoints.h"

namespace {

using engine::Vec3;
using RunState = BaseGame::BaseGame::RunState;
using State = StringWrapGame::Game::STATE;

// Side 1, from the origin: the first edge runs right (a swing of 90°).
const std::vector<Vec3> kSquareRightFirst = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
// The same square walked the other way: the first edge runs straight up.
const std::vector<Vec3> kSquareUpFirst = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};

class StringWrapHold : public ::testing::Test {
 protected:
  static engine::EngineSettings Settings() {
    engine::EngineSettings s;
    s.fps = 60;
    return s;
  }
  StringWrapHold() : engine_(Settings()) {}

  StringWrapGame::Game& Build(const std::vector<Vec3>& corners) {
    engine::GameObject* root = engine::GameObject::Create("Game");
    root->SetActive(false);
    game_ = root->AddComponent<StringWrapGame::Game>();
    engine::GameObject* shape = engine::GameObject::Create("Shape");
    shape->transform().SetParent(&root->transform());
    for (const Vec3& c : corners) {
      engine::GameObject* corner = engine::GameObject::Create("Corner");
      corner->transform().SetParent(&shape->transform());
      corner->transform().SetPosition(c);
    }
    outline_ = shape->AddComponent<StringWrapGame::ItemPoints>();
    line_ = engine::GameObject::Create("String")->AddComponent<engine::LineRenderer>();
    game_->itemPoints = engine::Ref<StringWrapGame::ItemPoints>(outline_);
    game_->lineRenderer = engine::Ref<engine::LineRenderer>(line_);
    root->SetActive(true);
    game_->BeginGame(false);
    return *game_;
  }

  // Holds a finger for exactly `growFrames` frames of growth, lets go and
  // runs until the string has settled (or 10 s). The press frame starts the
  // line; every later frame with the touch on the screen grows it, the frame
  // in which the touch ends included.
  void Hold(int growFrames) {
    engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Down, 0, {100, 100}});
    engine_.Frame();
    for (int i = 0; i < growFrames - 1; ++i) engine_.Frame();
    engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Up, 0, {100, 100}});
    for (int i = 0; i < 600 && game_->state != State::RESULT; ++i) {
      engine_.Frame();
      EXPECT_LE(game_->angle, game_->diffAngle + 1e-4f) << "a swing never passes its edge";
    }
  }

  void ExpectString(const std::vector<Vec3>& expected) {
    ASSERT_EQ(game_->positions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(game_->positions[i].x, expected[i].x, 1e-4) << "point " << i;
      EXPECT_NEAR(game_->positions[i].y, expected[i].y, 1e-4) << "point " << i;
    }
    EXPECT_EQ(line_->positions, game_->positions) << "the line shows the string";
  }

  engine::EngineWithSystems engine_;
  StringWrapGame::Game* game_ = nullptr;
  StringWrapGame::ItemPoints* outline_ = nullptr;
  engine::LineRenderer* line_ = nullptr;
};

TEST_F(StringWrapHold, TheOutlineKnowsItsClosedPointsAndPerimeter) {
  Build(kSquareRightFirst);
  EXPECT_EQ(outline_->Length(), 5);
  EXPECT_EQ(outline_->Item(4), Vec3(0, 0, 0)) << "the first corner closes the outline";
  EXPECT_EQ(outline_->Item(5), Vec3(0)) << "outside: zero";
  EXPECT_FLOAT_EQ(outline_->MaxDistance(), 4);
}

TEST_F(StringWrapHold, TheLineGrowsAStepPerHeldFrameStraightUpFromTheFirstCorner) {
  StringWrapGame::Game& game = Build(kSquareRightFirst);
  engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Down, 0, {100, 100}});
  for (int i = 0; i < 11; ++i) engine_.Frame();
  EXPECT_EQ(game.state, State::GENERATE_LINE);
  ASSERT_EQ(game.positions.size(), 2u);
  EXPECT_EQ(game.positions[0], Vec3(0, 0, 0));
  EXPECT_NEAR(game.positions[1].x, 0, 1e-6);
  EXPECT_NEAR(game.positions[1].y, 1.0f, 1e-5) << "ten held frames after the press, 0.1 each";
}

TEST_F(StringWrapHold, TheRestCarriesOnToTheNextEdges) {
  Build(kSquareRightFirst);
  Hold(25);  // 2.5: the first two edges and half of the third
  ExpectString({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.5f, 1, 0}});
  EXPECT_TRUE(game_->HasLost()) << "62.5 % of the perimeter";
}

TEST_F(StringWrapHold, AFirstEdgeStraightUpNeedsNoSwing) {
  StringWrapGame::Game& game = Build(kSquareUpFirst);
  Hold(15);
  ExpectString({{0, 0, 0}, {0, 1, 0}, {0.5f, 1, 0}});
  EXPECT_FLOAT_EQ(game.percentage, 1.5f / 4);
}

TEST_F(StringWrapHold, ALineLongerThanThePerimeterGoesAllTheWayRound) {
  Build(kSquareRightFirst);
  Hold(44);
  ExpectString(
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {0, -0.4f, 0}});  // the rest points on, past the start
  EXPECT_TRUE(game_->HasLost()) << "110 %";
}

struct ShareCase {
  float share;  // grown length over the perimeter
  bool wins;
};

// Growth over 40 frames at share × 4 / 40 per frame on the square of perimeter 4.
TEST_F(StringWrapHold, TheLengthRuleKeepsFromEightyPercentToAllOfThePerimeter) {
  for (const ShareCase c : {ShareCase{0.79f, false}, ShareCase{0.8f, true}, ShareCase{0.9f, true},
                            ShareCase{1.0f, true}, ShareCase{1.01f, false}}) {
    SCOPED_TRACE(c.share);
    StringWrapGame::Game& game = Build(kSquareRightFirst);
    game.lineGenerateSpeed = c.share * 4 / 40;
    Hold(40);
    EXPECT_EQ(game.state, State::RESULT);
    EXPECT_NEAR(game.percentage, c.share, 1e-5);
    EXPECT_EQ(game.isWin, c.wins);
    // A win waits for the reveal animation (none here); a loss is at once.
    EXPECT_EQ(game.runState, c.wins ? RunState::RUNNING : RunState::LOSE);
    engine::GameObject::Destroy(&game.gameObject());
    engine_.Frame();
  }
}

// At the default 0.1 per held frame on the square of perimeter 4: 32 frames
// is 80 %, 40 frames exactly the perimeter (both sums of float steps that
// land a hair off the bound, and still count as on it).
TEST_F(StringWrapHold, HeldFramesAtTheDefaultSpeedOnTheUnitSquare) {
  struct FramesCase {
    int frames;
    bool wins;
  };
  for (const FramesCase c : {FramesCase{30, false}, FramesCase{31, false}, FramesCase{32, true}, FramesCase{36, true},
                             FramesCase{40, true}, FramesCase{41, false}}) {
    SCOPED_TRACE(c.frames);
    StringWrapGame::Game& game = Build(kSquareRightFirst);
    Hold(c.frames);
    EXPECT_EQ(game.isWin, c.wins) << game.percentage;
    engine::GameObject::Destroy(&game.gameObject());
    engine_.Frame();
  }
}

}  // namespace

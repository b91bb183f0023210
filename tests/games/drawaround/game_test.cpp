// The pen cycle on small scenes built in code (a pen that lowers and lifts
// at once, 60 frames a second): drawing while held, resuming after a
// release, the distance carried into the next shape within a frame, the
// reveal following the drawn length, gliding between shapes with the pen
// up, and losing on an obstacle.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "tests/games/drawaround/trace_fixture.h"

namespace drawaround_test {
namespace {

using DrawAround::DrawLine;
using DrawAround::DrawShape;
using engine::Vec2;
using State = DrawAround::Game::State;
constexpr float kStep = TraceFixture::kFrameTime;

float Cutoff(const DrawShape& shape) { return shape.material->GetFloat("_Cutoff"); }

// Holding through a whole single-shape level: the pen lowers, draws the
// shape in length / drawSpeed seconds, lifts, and the level is won.
TEST(DrawAroundGame, HoldingDrawsTheShapeAtDrawSpeedThenWins) {
  TraceFixture f;
  DrawLine& line = f.AddShape<DrawLine>({{-2, 0}, {1, 0}});
  f.AddPen(1.5f);
  DrawAround::Game& game = f.BeginGame({&line});
  EXPECT_EQ(game.drawList, std::vector<int>{0});
  f.Hold();
  f.Frames(3);  // touch seen, pen lowered, first distance drawn
  ASSERT_EQ(game.state, State::DOWN);
  const float before = line.curDistance;
  f.Frames(60);
  EXPECT_NEAR(line.curDistance - before, 1.5f, 1e-3f) << "one second at drawSpeed";
  EXPECT_FALSE(game.HasEnd());
  f.Frames(60);  // the remaining 3 − 1.5 − a frame, then lifting
  EXPECT_TRUE(line.IsComplete());
  f.Frames(3);
  EXPECT_TRUE(game.HasWon());
  EXPECT_TRUE(game.IsCompleteLevel());
}

TEST(DrawAroundGame, ReleasingLiftsThePenAndHoldingAgainResumesWhereItStopped) {
  TraceFixture f;
  DrawLine& line = f.AddShape<DrawLine>({{0, 0}, {4, 0}});
  DrawAround::DrawPen& pen = f.AddPen(2);
  DrawAround::Game& game = f.BeginGame({&line});
  f.Hold();
  f.Frames(30);
  f.Release();
  f.Frames(3);  // the release seen, the pen lifted, the state back to UP
  const float drawn = line.curDistance;
  const Vec2 stopped = pen.GetPosition();
  EXPECT_GT(drawn, 0.5f);
  EXPECT_TRUE(pen.IsUp());
  EXPECT_EQ(game.state, State::UP);
  f.Run(1);
  EXPECT_EQ(line.curDistance, drawn) << "nothing is drawn without a finger";
  EXPECT_EQ(pen.GetPosition(), stopped);
  EXPECT_NEAR(stopped.x, drawn, 1e-4f) << "the pen stands at the drawn length";
  f.Hold();
  f.Frames(10);
  EXPECT_GT(line.curDistance, drawn);
  EXPECT_NEAR(pen.GetPosition().x, line.curDistance, 1e-4f) << "drawing resumes from the same point";
  EXPECT_FALSE(game.HasEnd());
}

// Two shapes drawn in one go (drawList 0, 1): the frame that completes the
// first draws what is left of its step on the second.
TEST(DrawAroundGame, DistanceLeftWhenAShapeCompletesIsDrawnOnTheNextInTheSameFrame) {
  TraceFixture f;
  DrawLine& first = f.AddShape<DrawLine>({{0, 0}, {0.7f, 0}});
  DrawLine& second = f.AddShape<DrawLine>({{0.7f, 0}, {0.7f, 3}});
  DrawAround::DrawPen& pen = f.AddPen(60);  // one world unit per frame
  DrawAround::Game& game = f.BeginGame({&first, &second}, {0, 1});
  EXPECT_TRUE(first.isGuideActive);
  f.Hold();
  while (game.state != State::DOWN) f.Frame();
  f.Frame();  // the first drawing frame: 0.7 on the first shape, 0.3 on the second
  EXPECT_TRUE(first.IsComplete());
  EXPECT_NEAR(second.curDistance, 1 - 0.7f, 1e-4f);
  EXPECT_EQ(game.drawIndex, 1);
  EXPECT_EQ(game.state, State::DOWN) << "no lift between the two";
  EXPECT_NEAR(pen.GetPosition().y, 0.3f, 1e-4f);
  EXPECT_FALSE(first.isGuideActive);
  EXPECT_TRUE(second.isGuideActive) << "the guide moves on with the drawing";
}

// The drawn layer's "_Cutoff" is the drawn share of the shape, and an
// overshoot past the end is reported as the remaining distance.
TEST(DrawAroundGame, RevealCutoffIsTheDrawnShareOfTheShape) {
  TraceFixture f;
  DrawLine& line = f.AddShape<DrawLine>({{0, 0}, {3, 0}, {3, 1}});
  EXPECT_EQ(Cutoff(line), 0);
  float remaining = -1;
  EXPECT_FALSE(line.Draw(1, remaining));
  EXPECT_EQ(remaining, 0);
  EXPECT_FLOAT_EQ(Cutoff(line), 0.25f);
  EXPECT_FALSE(line.Draw(2.5f, remaining));
  EXPECT_FLOAT_EQ(Cutoff(line), 3.5f / 4);
  EXPECT_TRUE(line.Draw(1.25f, remaining));
  EXPECT_FLOAT_EQ(remaining, 0.75f);
  EXPECT_EQ(line.GetCurrentPosition(), Vec2(3, 1)) << "the last point once complete";
}

TEST(DrawAroundGame, RevealFollowsThePenWhileHeld) {
  TraceFixture f;
  DrawLine& line = f.AddShape<DrawLine>({{0, 0}, {5, 0}});
  f.AddPen(3);
  f.BeginGame({&line});
  f.Hold();
  f.Frames(40);
  EXPECT_GT(line.curDistance, 1);
  EXPECT_FLOAT_EQ(Cutoff(line), line.curDistance / 5);
}

// Between shapes the pen lifts and glides to the next start at moveSpeed
// without a finger and without drawing; an obstacle on the way cannot hit
// the lifted pen.
TEST(DrawAroundGame, PenGlidesToTheNextShapeLiftedAndWithoutDrawing) {
  TraceFixture f;
  DrawLine& first = f.AddShape<DrawLine>({{0, 0}, {1, 0}});
  DrawLine& second = f.AddShape<DrawLine>({{1, 3}, {2, 3}});
  DrawAround::DrawPen& pen = f.AddPen(3, 3);
  f.AddObstacle({1, 1.5f}, {1, 0.5f});  // across the glide from (1, 0) to (1, 3)
  DrawAround::Game& game = f.BeginGame({&first, &second});
  EXPECT_EQ(game.drawList, (std::vector<int>{0, -1, 1}));
  f.Hold();
  while (!first.IsComplete()) f.Frame();
  f.Release();
  f.Frames(30);  // half of the 3-unit glide at 3 units a second
  EXPECT_TRUE(pen.IsUp());
  EXPECT_EQ(game.drawIndex, 1);
  EXPECT_NEAR(pen.GetPosition().x, 1, 1e-4f);
  EXPECT_GT(pen.GetPosition().y, 1);
  EXPECT_LT(pen.GetPosition().y, 2.5f);
  f.Frames(40);
  EXPECT_EQ(pen.GetPosition(), second.GetFirstPosition());
  EXPECT_EQ(game.drawIndex, 2);
  EXPECT_EQ(second.curDistance, 0) << "gliding draws nothing";
  EXPECT_FALSE(pen.HasHit());
  EXPECT_FALSE(game.HasEnd());
  EXPECT_TRUE(second.isGuideActive);
}

TEST(DrawAroundGame, LoweredPenTouchingAnObstacleLosesAndStopsDrawing) {
  TraceFixture f;
  DrawLine& line = f.AddShape<DrawLine>({{0, 0}, {6, 0}});
  DrawAround::DrawPen& pen = f.AddPen(3);
  f.AddObstacle({2, 0}, {0.4f, 2});
  DrawAround::Game& game = f.BeginGame({&line});
  f.Hold();
  f.Run(2);
  EXPECT_TRUE(game.HasLost());
  EXPECT_TRUE(pen.HasHit());
  EXPECT_FALSE(game.IsCompleteLevel());
  const float drawn = line.curDistance;
  EXPECT_LT(drawn, 2 - 0.2f) << "stopped at the obstacle's edge";
  f.Run(1);
  EXPECT_EQ(line.curDistance, drawn) << "no drawing after the hit";
}

// The pen's collider is off while it is up: an obstacle resting on the
// pen's start does nothing until the pen is lowered onto it.
TEST(DrawAroundGame, ObstacleUnderTheLiftedPenLosesOnlyOnceThePenLowers) {
  TraceFixture f;
  DrawLine& line = f.AddShape<DrawLine>({{0, 0}, {3, 0}});
  f.AddPen(3);
  f.AddObstacle({0, 0}, {0.5f, 0.5f});
  DrawAround::Game& game = f.BeginGame({&line});
  f.Run(2);
  EXPECT_FALSE(game.HasEnd()) << "the level waits for a hold";
  f.Hold();
  f.Frames(5);
  EXPECT_TRUE(game.HasLost());
}

TEST(DrawAroundGame, NoFingerNeverWins) {
  TraceFixture f;
  DrawLine& line = f.AddShape<DrawLine>({{0, 0}, {1, 0}});
  f.AddPen(3);
  DrawAround::Game& game = f.BeginGame({&line});
  f.Run(30);
  EXPECT_TRUE(game.IsRunning());
  EXPECT_EQ(line.curDistance, 0);
}

}  // namespace
}  // namespace drawaround_test

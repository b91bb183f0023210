/*
 * Checks the small props of the games one by one: moving paths, the target counter, the camera
 * crop and the spinning saw. Each test starts its own engine before it creates any object. The
 * path and saw tests then call the stepping functions by hand with a chosen time step, so their
 * timing does not depend on engine frames. Only the counter test lets the engine run frames. The
 * path helpers feed each returned position into the next call, the way a moved object would.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/setup/engine_systems.h"
#include "games/props/CameraCrop.h"
#include "games/props/MovingObject.h"
#include "games/props/SawMotion.h"
#include "play/TargetUpdater.h"

using namespace engine;

namespace {

// A path object at A with children at B and C: the corners of a triangle,
// so that no leg passes over another waypoint.
MovingObject* MakePath(bool loop, bool waitAtEnd, int waypoints = 3) {
  GameObject* path = GameObject::Create("Path");
  // Kept inactive until the children and flags are in place, so nothing that runs on activation
  // sees a half-built path.
  path->SetActive(false);
  // The path object itself is waypoint 0, so the loop starts at 1 and makes `waypoints` - 1
  // children: (1, 0) and (1, 1) for the default 3, none for 1.
  for (int i = 1; i < waypoints; ++i) {
    GameObject* w = GameObject::Create("W" + std::to_string(i));
    w->transform().SetParent(&path->transform());
    w->transform().SetPosition({1, static_cast<float>(i - 1), 0});
  }
  auto* mover = path->AddComponent<MovingObject>();
  mover->isLoop = loop;
  mover->isWaitAtTheEnd = waitAtEnd;
  path->SetActive(true);
  return mover;
}

// Drives a moved object along the path at 60 steps per second for `seconds`
// and returns the waypoints it sat on, in order, without repeats.
std::vector<int> WaypointsVisited(MovingObject& mover, float seconds, std::vector<float>* times = nullptr) {
  Vec3 pos = mover.Path.front();
  std::vector<int> visited{0};
  const float dt = 1.0f / 60;
  // Adding 0.5 rounds to the nearest whole step: 2.6 s gives 156 steps.
  for (int step = 1; step <= static_cast<int>(seconds * 60 + 0.5f); ++step) {
    pos = mover.GetPosition(dt, pos);
    // A step covers about 0.03 of a leg of length 1, far more than the 1e-3 tolerance, so a
    // waypoint counts only when a leg really ends on it. Comparing with the last entry keeps a
    // pause there from adding it twice.
    for (int w = 0; w < static_cast<int>(mover.Path.size()); ++w)
      if (glm::distance(pos, mover.Path[w]) < 1e-3f && w != visited.back()) {
        visited.push_back(w);
        if (times) times->push_back(step * dt);
      }
  }
  return visited;
}

TEST(MovingObjectPath, LegsTakeOneOverSpeedTimesLegsSeconds) {
  EngineWithSystems engine;
  MovingObject* mover = MakePath(false, false);
  std::vector<float> times;
  WaypointsVisited(*mover, 1.0f, &times);
  // The 60 steps end right at the second arrival. The assert stops the test before it indexes a
  // missing entry.
  ASSERT_GE(times.size(), 2u);
  EXPECT_NEAR(times[0], 0.5f, 1.0f / 60) << "three waypoints at speed 1: half a second per leg";
  EXPECT_NEAR(times[1], 1.0f, 1.0f / 60);
}

TEST(MovingObjectPath, BackAndForthLoopingAndStillPaths) {
  EngineWithSystems engine;
  // Five half-second legs end by 2.5 s. On the looping path the third leg closes the triangle at
  // 1.5 s and a fourth would end at 2 s, after the run.
  EXPECT_EQ(WaypointsVisited(*MakePath(false, false), 2.6f), (std::vector<int>{0, 1, 2, 1, 0, 1}));
  EXPECT_EQ(WaypointsVisited(*MakePath(true, false), 1.6f), (std::vector<int>{0, 1, 2, 0}));

  MovingObject* lone = MakePath(false, false, 1);
  EXPECT_EQ(lone->GetPosition(0.1f, {5, 5, 5}), lone->Path.front()) << "no children: stays at the path object";
}

TEST(MovingObjectPath, WaitsAtTheEndsKeepingTheObjectWhereItIs) {
  EngineWithSystems engine;
  MovingObject* mover = MakePath(false, true);
  mover->waitTime = 0.5f;
  Vec3 pos = mover->Path.front();
  const float dt = 1.0f / 60;
  for (int i = 0; i < 60; ++i) pos = mover->GetPosition(dt, pos);  // to C at 1 s
  EXPECT_LT(glm::distance(pos, mover->Path[2]), 1e-3);
  // A point far off the path, so getting it back can only mean that the input was passed through.
  const Vec3 held{7, 7, 7};
  int heldSteps = 0;
  for (int i = 0; i < 25; ++i) heldSteps += mover->GetPosition(dt, held) == held;
  EXPECT_GE(heldSteps, 25) << "during the pause the object keeps its own position";
  // The pause is 30 steps and 25 are used up. The remaining 5 finish it, and about 15 steps lead
  // back towards B, half of that leg.
  for (int i = 0; i < 20; ++i) pos = mover->GetPosition(dt, pos);
  EXPECT_GT(glm::distance(pos, mover->Path[2]), 0.1f) << "after the pause it runs back";
  EXPECT_LT(pos.y, 1);
}

TEST(TargetCounter, CountsPastTheMaximumAndHidesTwoSecondsAfterTheLastChange) {
  EngineWithSystems engine;
  GameObject* go = GameObject::Create("Target");
  auto* label = go->AddComponent<Text>();
  auto* target = go->AddComponent<TargetUpdater>();
  target->content = Ref<Text>(label);
  target->SetTarget(2);
  EXPECT_EQ(label->text, "0/2");
  target->NextTarget();
  target->NextTarget();
  EXPECT_EQ(label->text, "2/2");
  target->NextTarget();
  EXPECT_EQ(target->currentTarget, 3);
  EXPECT_EQ(label->text, "2/2") << "past the maximum the text keeps its last value";
  // Counted from the earlier change, 60 + 110 = 170 frames would exceed two seconds (120 frames at
  // 60 per second). After the restart 110 is still short of it and 125 is past it.
  engine.RunFrames(60);
  target->NextTarget();  // a change restarts the two seconds
  engine.RunFrames(110);
  EXPECT_TRUE(target->IsShowing());
  engine.RunFrames(15);
  EXPECT_FALSE(target->IsShowing());
  target->Reset();
  EXPECT_EQ(label->text, "0/2");
}

TEST(CameraCropTest, ViewportBarsFollowTheAspectRatios) {
  EngineWithSystems engine;
  // The smaller ratio divided by the larger gives the visible share, and the rest is split into
  // two equal bars: 0.5 / 0.75 = 0.6667 wide, so x = 0.1667. Equal ratios leave the full view.
  struct Case {
    float screen, target;
    Rect viewport;
  } cases[] = {{0.5f, 0.5625f, {0, 0.0556f, 1, 0.889f}},
               {0.75f, 0.5f, {0.1667f, 0, 0.6667f, 1}},
               {0.5625f, 0.5625f, {0, 0, 1, 1}}};
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create("Cam");
    go->AddComponent<Camera>();
    auto* crop = go->AddComponent<CameraCrop>();
    crop->UpdateCrop(c.screen, c.target);
    const Rect r = go->GetComponent<Camera>()->rect;
    EXPECT_NEAR(r.x, c.viewport.x, 1e-3) << c.screen;
    EXPECT_NEAR(r.y, c.viewport.y, 1e-3) << c.screen;
    EXPECT_NEAR(r.width, c.viewport.width, 1e-3) << c.screen;
    EXPECT_NEAR(r.height, c.viewport.height, 1e-3) << c.screen;
  }
}

// A saw spins by its speed wrapped into [0, 360) and rides its path.
TEST(SawMotionTest, SpinsWrappedAndRidesItsPath) {
  EngineWithSystems engine;
  struct Case {
    float zOffset, rotateSpeed, dt, expected;
  };
  GameObject* saw = GameObject::Create("Saw");
  // Traced: 0 - 100 wraps to 260, 350 + 20 to 10, 10 - 10 is 0, and a full turn of 360 comes back
  // as 0, not 360.
  for (const Case c :
       {Case{0, -200, 0.5f, 260}, Case{350, 200, 0.1f, 10}, Case{10, -200, 0.05f, 0}, Case{0, 720, 0.5f, 0}}) {
    const float angle = TurnAndMoveSaw(saw->transform(), nullptr, c.rotateSpeed, c.zOffset, c.dt);
    EXPECT_NEAR(angle, c.expected, 1e-3f) << c.zOffset << " + " << c.rotateSpeed << " x " << c.dt;
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
    EXPECT_NEAR(saw->transform().eulerAngles().z, c.expected, 1e-2f);
    EXPECT_EQ(saw->transform().position(), Vec3(0)) << "no path: the saw stays";
  }
  // Three waypoints at speed 1: a leg lasts 0.5 s, so 0.25 s is half way to B.
  MovingObject* path = MakePath(false, false);
  float angle = 0;
  // The returned angle goes in as the next offset, so the spin adds up over the steps.
  for (int step = 0; step < 15; ++step) angle = TurnAndMoveSaw(saw->transform(), path, -200, angle, 1 / 60.0f);
  EXPECT_NEAR(saw->transform().position().x, 0.5f, 1e-3f);
}

}  // namespace

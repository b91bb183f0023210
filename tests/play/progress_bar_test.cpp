/*
 * Checks two progress bars: one fills an image, falling at once but rising at a steady rate, the
 * other moves a transform along x and ignores lower values. The rise is measured in frames of the
 * virtual clock.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "play/ProgressBar.h"
#include "play/ProgressBarHorizontal.h"

namespace {

class ProgressBarTest : public ::testing::Test {
 protected:
  engine::Engine engine;  // 60 fps virtual clock
  engine::GameObject* go = engine::GameObject::Create("Bar");
  ProgressBar* bar = go->AddComponent<ProgressBar>();
  engine::Image* fill = go->AddComponent<engine::Image>();
  void SetUp() override { bar->maskFill = engine::Ref<engine::Image>(fill); }
};

TEST_F(ProgressBarTest, OverOneFillsToExactlyOne) {
  bar->SetPercentage(1.7f, true);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);
}

TEST_F(ProgressBarTest, DropsAtOnceAndRisesAtOneBarPerSecond) {
  bar->SetPercentage(0.8f, true);
  bar->SetPercentage(0.4f, false);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.4f) << "a lower target is shown at once";
  bar->SetPercentage(0.8f, false);
  // Twelve frames at one bar per second add 0.2, taking the fill from 0.4 to 0.6.
  engine.RunFrames(12);  // 0.2 s
  EXPECT_NEAR(fill->fillAmount, 0.6f, 1e-4f);
  engine.RunFrames(12);  // 0.4 s in all
  EXPECT_NEAR(fill->fillAmount, 0.8f, 1e-4f);
  // Another 0.2 s would carry the fill to 1.0 if it did not stop at its target.
  engine.RunFrames(12);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.8f) << "never past the target";
}

TEST(ProgressBarHorizontal, NeverMovesBack) {
  engine::Engine engine;
  auto* bar = engine::GameObject::Create("Bar")->AddComponent<ProgressBarHorizontal>();
  engine::GameObject* mover = engine::GameObject::Create("Mover");
  mover->transform().SetPosition({0, 3, 4});
  bar->maskMover = engine::Ref<engine::Transform>(&mover->transform());
  bar->maxDistance = 10;
  // Half of maxDistance 10 gives x = 5; y and z keep the mover's own values.
  bar->SetProgress(0.5f);
  EXPECT_EQ(mover->transform().position(), engine::Vec3(5, 3, 4));
  bar->SetProgress(0.3f);
  EXPECT_EQ(mover->transform().position(), engine::Vec3(5, 3, 4));
  EXPECT_FLOAT_EQ(bar->currentProgress, 0.5f);
}

}  // namespace

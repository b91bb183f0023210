/*
 * Steps a hand tutorial through its states and checks what the hand shows in each. Triggering
 * starts a fade in at the first point, then the hand glides along the points, fades out, waits and
 * starts again. With one point the glide is skipped, and with none the hand stays hidden. Times
 * are turned into whole frames, so the checks fall on exact state changes.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/setup/engine_systems.h"
#include "play/HandTutorialPath.h"

namespace {

using State = HandTutorialPath::STATE;

// A hand path on the 60 fps virtual clock: the hand node under the path
// component's node, the points under their own root.
class HandTutorialTest : public ::testing::Test {
 protected:
  // Must stay the first member: the initialisers below create objects, and members are initialised
  // in declaration order.
  engine::EngineWithSystems engine;
  engine::GameObject* root = engine::GameObject::Create("Tutorial");
  engine::GameObject* hand = engine::GameObject::Create("Hand");
  engine::GameObject* path = engine::GameObject::Create("Path");

  HandTutorialPath* Make(std::vector<engine::Vec3> points) {
    // The root stays inactive until the references and points are in place, so the component does
    // not become active half wired.
    root->SetActive(false);
    hand->transform().SetParent(&root->transform(), false);
    path->transform().SetParent(&root->transform(), false);
    for (const engine::Vec3& p : points) {
      engine::GameObject* point = engine::GameObject::Create("P");
      point->transform().SetParent(&path->transform(), false);
      point->transform().SetLocalPosition(p);
    }
    auto* tutorial = root->AddComponent<HandTutorialPath>();
    tutorial->displayTransform = engine::Ref<engine::Transform>(&hand->transform());
    tutorial->handDisplay = engine::Ref<engine::SpriteRenderer>(hand->AddComponent<engine::SpriteRenderer>());
    tutorial->pointsRoot = engine::Ref<engine::Transform>(&path->transform());
    root->SetActive(true);
    return tutorial;
  }
  // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
  // one: 0.25 s gives 15 frames, 0.52 s gives 31.
  void RunSeconds(double s) { engine.RunFrames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(HandTutorialTest, WithoutPointsTheHandNeverAppears) {
  HandTutorialPath* tutorial = Make({});
  tutorial->TriggerTutorial();
  // Two seconds of frames, checked one by one so that even a brief appearance fails.
  for (int i = 0; i < 120; ++i) {
    engine.Frame();
    ASSERT_FALSE(hand->activeSelf());
  }
}

TEST_F(HandTutorialTest, OnePointFadesInThereAndOutAtOnce) {
  HandTutorialPath* tutorial = Make({{1, 2, 0}});
  tutorial->TriggerTutorial();
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(hand->transform().localPosition(), engine::Vec3(1, 2, 0));
  RunSeconds(0.25);
  EXPECT_EQ(tutorial->state, State::FADE_OUT) << "no segment to glide along";
  RunSeconds(0.25);
  EXPECT_EQ(tutorial->state, State::WAIT);
}

TEST_F(HandTutorialTest, ThreePointsAreCrossedInTwoEasedSegmentsThenTheCycleRepeats) {
  HandTutorialPath* tutorial = Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  tutorial->TriggerTutorial();
  EXPECT_EQ(tutorial->state, State::FADE_IN);
  EXPECT_FLOAT_EQ(tutorial->handDisplay->color.a, 0);
  // The hand starts transparent at double size and has shrunk to its normal size when the fade in
  // ends.
  EXPECT_FLOAT_EQ(hand->transform().localScale().x, 2);
  RunSeconds(0.25);
  ASSERT_EQ(tutorial->state, State::PLAYING);
  EXPECT_FLOAT_EQ(hand->transform().localScale().x, 1);
  float lastX = 0;
  bool secondSegment = false;
  while (tutorial->state == State::PLAYING) {
    engine.Frame();
    const float x = hand->transform().localPosition().x;
    EXPECT_GE(x, lastX - 1e-5f) << "the glide only goes forwards";
    lastX = x;
    // Index 2 is the third point, which becomes the target when the second segment starts.
    secondSegment |= tutorial->currentIndex == 2;
    // Ends the loop with a failure if the state never leaves PLAYING.
    ASSERT_LT(engine.time().frameCount, 600);
  }
  EXPECT_TRUE(secondSegment);
  EXPECT_NEAR(lastX, 2, 0.05f);
  EXPECT_EQ(tutorial->state, State::FADE_OUT);
  // 0.25 s fade out, 0.5 s wait, then a new fade in from the first point.
  RunSeconds(0.25);
  EXPECT_EQ(tutorial->state, State::WAIT);
  // One frame more than the 30 of the wait, enough to see the new fade in begin.
  RunSeconds(0.52);
  EXPECT_EQ(tutorial->state, State::FADE_IN);
  EXPECT_EQ(hand->transform().localPosition(), engine::Vec3(0, 0, 0));
}

TEST_F(HandTutorialTest, DismissDuringAFadeHidesAtOnceAndTriggerRestartsFromTheFirstPoint) {
  HandTutorialPath* tutorial = Make({{0, 0, 0}, {1, 0, 0}});
  tutorial->TriggerTutorial();
  // Six frames, well inside the 15 of the fade in.
  RunSeconds(0.1);
  tutorial->Dismiss();
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(tutorial->state, State::HIDE);
  // Moves the hand off the path, so finding it at the origin afterwards proves that the trigger
  // placed it there.
  hand->transform().SetLocalPosition({5, 5, 5});
  tutorial->TriggerTutorial();
  EXPECT_TRUE(hand->activeSelf());
  EXPECT_EQ(hand->transform().localPosition(), engine::Vec3(0, 0, 0));
}

}  // namespace

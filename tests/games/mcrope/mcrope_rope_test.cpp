// The rope of an MCRope level in a real engine: grabbing the question
// point, snapping to the first answer in reach, letting go, the holders of
// the baby and the camera follower.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/setup/engine_systems.h"
#include "games/mcrope/AnswerItem.h"
#include "games/mcrope/CameraFollower.h"
#include "games/mcrope/Game.h"

namespace {

using engine::Vec3;

// Builds a small level in code and drives it through PressAt, DragTo and Release with world
// positions, so no screen coordinates are involved. The pointers below are set by Build and stay
// null until a test calls it.
class MCRopeLevel : public ::testing::Test {
 protected:
  MCRopeLevel() : engine_(engine::EngineSettings{}) {}

  // An item at `at` whose snap point is a child (the spot) with a hint beside it.
  MCRopeGame::AnswerItem* Item(const char* name, Vec3 at, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetParent(parent);
    // Set after the parent, so `at` is the item's world position. The spot and the hint keep their
    // zero local position under it, which puts the snap point exactly at `at`.
    go->transform().SetPosition(at);
    engine::GameObject* spot = engine::GameObject::Create("Spot");
    spot->transform().SetParent(&go->transform(), false);
    engine::GameObject* hint = engine::GameObject::Create("Hint");
    hint->transform().SetParent(&go->transform(), false);
    auto* item = go->AddComponent<MCRopeGame::AnswerItem>();
    item->startPoint = engine::Ref<engine::Transform>(&spot->transform());
    item->animPoint = engine::Ref<engine::GameObject>(hint);
    return item;
  }

  // The question point at the origin, answers at `at` (the second one right).
  MCRopeGame::Game& Build(const std::vector<Vec3>& at) {
    engine::GameObject* level = engine::GameObject::Create("Level");
    // The level stays inactive while its references are filled in, so its components do not come
    // alive half wired. It is switched on once everything is in place, and the game begins only
    // after a frame has started the components.
    level->SetActive(false);
    game_ = level->AddComponent<MCRopeGame::Game>();
    line_ = level->AddComponent<engine::LineRenderer>();
    game_->lineRenderer = engine::Ref<engine::LineRenderer>(line_);
    question_ = Item("Question", {0, 0, 0}, &level->transform());
    game_->questionPoint = engine::Ref<MCRopeGame::AnswerItem>(question_);
    for (size_t i = 0; i < at.size(); ++i) {
      answers_.push_back(Item("Answer", at[i], &level->transform()));
      answers_.back()->isCorrect = i == 1;
      game_->answers.emplace_back(answers_.back());
    }
    // The holders stand at x = 0, 10, 20 and 30, so the baby's world position tells which one
    // carries it.
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* holder = engine::GameObject::Create("Holder");
      holder->transform().SetPosition({10.0f * i, 5, 0});
      game_->dummyPos.emplace_back(&holder->transform());
    }
    // Placed while it has no parent, so this position is also the local placement that must
    // survive each change of holder. It starts hidden so that a test can see the game show it.
    baby_ = engine::GameObject::Create("Baby");
    baby_->transform().SetPosition({0.5f, 0.25f, 0});
    baby_->SetActive(false);
    game_->Baby = engine::Ref<engine::Transform>(&baby_->transform());
    level->SetActive(true);
    engine_.Frame();  // creation and start
    game_->BeginGame(false);
    return *game_;
  }

  // Reads the spot's own switch, whatever the state of its parents.
  bool SpotShown(size_t answer) const { return answers_[answer]->startPoint->gameObject().activeSelf(); }

  engine::EngineWithSystems engine_;
  MCRopeGame::Game* game_ = nullptr;
  engine::LineRenderer* line_ = nullptr;
  MCRopeGame::AnswerItem* question_ = nullptr;
  std::vector<MCRopeGame::AnswerItem*> answers_;
  engine::GameObject* baby_ = nullptr;
};

TEST_F(MCRopeLevel, StartsWithTheRopeAndEverySpotHiddenAndTheBabyWithThePoliceman) {
  Build({{4, 0, 0}, {0, 4, 0}});
  EXPECT_FALSE(line_->enabled());
  EXPECT_FALSE(SpotShown(0));
  EXPECT_FALSE(SpotShown(1));
  EXPECT_EQ(baby_->transform().parent(), game_->dummyPos[MCRopeGame::Game::POLICEMAN].Get());
  EXPECT_EQ(baby_->transform().localPosition(), Vec3(0.5f, 0.25f, 0)) << "local placement kept";
  EXPECT_TRUE(baby_->activeSelf()) << "shown";
}

TEST_F(MCRopeLevel, APressOutOfReachStartsNoRopeButCountsAsInside) {
  MCRopeGame::Game& game = Build({{4, 0, 0}, {0, 4, 0}});
  // 1.6 from the question point is too far to grab it; the next test grabs from 0.5.
  game.PressAt({1.6f, 0, 0});
  EXPECT_FALSE(game.isTouchOnQuestionPoint);
  EXPECT_TRUE(game.isTouchInside);
  EXPECT_FALSE(line_->enabled());
  // This is exactly the first answer's place, where a held rope would snap, so an unmoved question
  // point proves that a drag does nothing without a grab.
  game.DragTo({4, 0, 0});
  EXPECT_EQ(question_->position(), Vec3(0)) << "nothing follows";
}

TEST_F(MCRopeLevel, DraggingShowsTheSpotsAndSnapsToTheFirstAnswerInReach) {
  // Both answers lie within 1.5 of (2, 1); the first in the list wins.
  MCRopeGame::Game& game = Build({{2, 2, 0}, {3, 1, 0}});
  game.PressAt({0.5f, 0, 0});
  EXPECT_TRUE(line_->enabled());
  // The rope runs from the question point's default place to the finger.
  EXPECT_EQ(line_->positions, (std::vector<Vec3>{{0, 0, 0}, {0.5f, 0, 0}}));
  EXPECT_TRUE(SpotShown(0) && SpotShown(1)) << "a grab shows every answer";
  // The answers are about 1.8 and 2.06 away from here, both beyond the reach of 1.5, so nothing
  // snaps yet.
  game.DragTo({1, 0.5f, 0});
  EXPECT_EQ(question_->position(), Vec3(1, 0.5f, 0)) << "free: the end follows the finger";
  // Both answers are exactly 1 away, so distance cannot decide between them and the order of the
  // list does.
  game.DragTo({2, 1, 0});
  EXPECT_EQ(game.currentAnswer.Get(), answers_[0]);
  EXPECT_EQ(game.animatorIndex, 0);
  EXPECT_EQ(question_->position(), Vec3(2, 2, 0)) << "snapped to the first answer";
  EXPECT_EQ(line_->positions.back(), Vec3(2, 2, 0));
  EXPECT_TRUE(SpotShown(0));
  EXPECT_FALSE(SpotShown(1)) << "the other spots hide";
  EXPECT_FALSE(answers_[0]->animPoint->activeSelf()) << "the snapped answer's hint hides";
}

TEST_F(MCRopeLevel, LettingGoAwayFromEveryAnswerSendsTheRopeBack) {
  MCRopeGame::Game& game = Build({{4, 0, 0}, {0, 4, 0}});
  game.PressAt({0.2f, 0, 0});
  // Half a unit from the answer at (4, 0).
  game.DragTo({3.5f, 0, 0});  // snapped to the first answer
  // About 3.6 from the first answer and 6.1 from the second, so the snap is undone and the release
  // finds no answer in reach.
  game.DragTo({1, -2, 0});    // and away again
  game.Release();
  EXPECT_EQ(question_->position(), Vec3(0)) << "back to its default point";
  EXPECT_TRUE(question_->animPoint->activeSelf()) << "with its hint";
  EXPECT_FALSE(line_->enabled());
  EXPECT_FALSE(game.isTouchOnQuestionPoint);
  EXPECT_FALSE(SpotShown(0) || SpotShown(1));
}

TEST_F(MCRopeLevel, ALeftPlayAreaStopsTheDragUntilTheFingerComesBack) {
  MCRopeGame::Game& game = Build({{4, 0, 0}, {0, 4, 0}});
  game.PressAt({0, 0, 0});
  // Leaving pauses the drag but keeps the grab: after the finger returns, the next drag moves the
  // rope without a new press.
  game.OnPointerExit(nullptr);
  game.DragTo({1, 1, 0});
  EXPECT_EQ(question_->position(), Vec3(0));
  game.OnPointerEnter(nullptr);
  // About 3.16 from both answers, so the end follows the finger freely and no snap blurs the
  // check.
  game.DragTo({1, 1, 0});
  EXPECT_EQ(question_->position(), Vec3(1, 1, 0));
}

TEST_F(MCRopeLevel, PressesAfterTheEndAreIgnored) {
  MCRopeGame::Game& game = Build({{4, 0, 0}, {0, 4, 0}});
  game.SetLose();
  game.PressAt({0, 0, 0});
  EXPECT_FALSE(game.isTouchOnQuestionPoint);
  // Unlike a press out of reach during play, a press after the end does not even count as inside.
  EXPECT_FALSE(game.isTouchInside);
}

TEST_F(MCRopeLevel, TheBabyGoesOnlyToAHolderThatExists) {
  MCRopeGame::Game& game = Build({{4, 0, 0}, {0, 4, 0}});
  // The indices just below and just above the four holders. The baby then stays where the start
  // put it, with the policeman, who is holder 3 here.
  for (int parent : {-1, 4}) {
    game.SendBabyTo(parent);
    EXPECT_EQ(baby_->transform().parent(), game.dummyPos[3].Get()) << parent;
  }
  game.SendBabyTo(1);
  EXPECT_EQ(baby_->transform().parent(), game.dummyPos[1].Get());
  // Holder 1 at (10, 5) plus the baby's local (0.5, 0.25).
  EXPECT_EQ(baby_->transform().position(), Vec3(10.5f, 5.25f, 0)) << "the same local placement under the new holder";
}

// A camera and a target without a game. The tests call UpdateGame themselves and run no engine
// frames, so the step size and the number of steps are theirs to choose.
class MCRopeCamera : public ::testing::Test {
 protected:
  MCRopeCamera() : engine_(engine::EngineSettings{}) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->transform().SetPosition({0, 0, -10});
    camera_ = go->AddComponent<engine::Camera>();
    camera_->orthographic = true;
    camera_->orthographicSize = 6;
    follower_ = go->AddComponent<MCRopeGame::CameraFollower>();
    target_ = engine::GameObject::Create("Target");
    // 3 across and 4 up from the camera, so the glide is 5 units long.
    target_->transform().SetPosition({3, 4, 0});
  }
  engine::EngineWithSystems engine_;
  engine::Camera* camera_ = nullptr;
  MCRopeGame::CameraFollower* follower_ = nullptr;
  engine::GameObject* target_ = nullptr;
};

TEST_F(MCRopeCamera, GlidesOntoItsTargetAndStaysThere) {
  // The target is looked up by its object name, which must match the one given in the fixture.
  follower_->StartFollowingObject("Target");
  ASSERT_EQ(follower_->target.Get(), &target_->transform());
  const float dt = 1.0f / 60;
  follower_->UpdateGame(dt);
  const Vec3 first = follower_->transform().position();
  EXPECT_GT(first.x, 0);
  EXPECT_LT(glm::length(Vec3(first.x, first.y, 0)), 0.5f + 1e-4f) << "at most half a unit a step while far";
  EXPECT_FLOAT_EQ(first.z, -10) << "keeps its depth";
  // Two more seconds of steps. At half a unit a step at most, the 5 units need at least ten, so
  // this leaves ample time to arrive and stick.
  for (int i = 0; i < 120; ++i) follower_->UpdateGame(dt);
  EXPECT_TRUE(follower_->stickToTarget);
  EXPECT_NEAR(follower_->transform().position().x, 3, 1e-3);
  EXPECT_NEAR(follower_->transform().position().y, 4, 1e-3);
  target_->transform().SetPosition({5, 4, 0});
  follower_->UpdateGame(dt);
  // The target jumped from x = 3 to 5, and one step covers more than 1 of those 2 units. That is
  // beyond the half-unit limit of the glide, so the limit no longer holds once stuck.
  EXPECT_GT(follower_->transform().position().x, 4) << "once stuck it keeps to the target";
}

TEST_F(MCRopeCamera, ZoomEasesInAndOutOverOneAndAHalfSeconds) {
  follower_->SetNextOrthoSize(4);
  for (int i = 0; i < 45; ++i) follower_->UpdateGame(1.0f / 60);  // 0.75 s: half way in time
  // Half way from the starting size 6 to 4.
  EXPECT_NEAR(camera_->orthographicSize, 5, 1e-3) << "an ease in and out is half way at half time";
  // 105 steps in all make 1.75 seconds, past the end of the zoom, so this also checks that the
  // size stops at 4 and does not run on.
  for (int i = 0; i < 60; ++i) follower_->UpdateGame(1.0f / 60);
  EXPECT_FLOAT_EQ(camera_->orthographicSize, 4);
}

}  // namespace

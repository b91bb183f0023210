// The knight's rules on a shipped level: spawning, targeting the first
// enemy of a sign, the weapon's flight, and the end of the round.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/physics3d/register_physics3d.h"
#include "games/lineknight/Game.h"
#include "games/lineknight/RegisterLineKnightTypes.h"
#include "games/props/RegisterPropTypes.h"
#include "tests/level_support/shipped_level.h"

namespace {

using LineKnightGame::GESTURES;
using State = LineKnightGame::Game::STATE;

// Runs one round on its own engine, so every test starts from an untouched level. Enemies are
// addressed in two ways: enemy() indexes the full items list, whose positions the tests treat as
// fixed, while game().activeItems shrinks as strokes target enemies.
class Arena {
 public:
  // LineKnight_1 (three enemies), with `change` applied to the game before
  // its begin; play starts as the HUD would start it.
  explicit Arena(const std::function<void(LineKnightGame::Game&)>& change = {}, uint64_t engineSeed = 1)
      : level_(
            60,
            [] {
              engine::RegisterPhysics3DTypes();
              RegisterPropTypes();
              RegisterLineKnightTypes();
            },
            engineSeed) {
    game_ = &level_.LoadGame<LineKnightGame::Game>("LineKnight_1");
    if (change) change(*game_);
    game_->BeginGame(false);
    // Called by hand because no HUD is loaded here to report itself.
    game_->OnHUDLoaded(nullptr);
  }
  LineKnightGame::Game& game() { return *game_; }
  level_test::ShippedLevel& level() { return level_; }
  // Sends every enemy out at once, with these signs in spawn order.
  void SpawnAll(const std::vector<GESTURES>& signs) {
    // A batch as large as the item list makes the single SpawnObstacles call send everyone out.
    game_->numSpawn = static_cast<int>(game_->items.size());
    game_->SpawnObstacles();
    // Replaces the signs drawn at spawning. This has to come before any stroke, while activeItems
    // still holds every enemy in spawn order; there may be no more signs than enemies.
    for (size_t i = 0; i < signs.size(); ++i) game_->activeItems[i]->SetGesture(nullptr, signs[i]);
  }
  LineKnightGame::ObstacleItem& enemy(int i) { return *game_->items[i]; }

 private:
  level_test::ShippedLevel level_;
  LineKnightGame::Game* game_ = nullptr;
};

TEST(LineKnightTargets, AStrokeTargetsTheFirstWalkingEnemyOfItsSign) {
  Arena arena;
  LineKnightGame::Game& game = arena.game();
  arena.SpawnAll({GESTURES::ONE, GESTURES::ZERO, GESTURES::ONE});
  struct Step {
    const char* gesture;
    int targeted;  // enemy index, -1: none
  };
  // The steps share one game, so their order matters. With signs 1, 0, 1 the first "1" takes enemy
  // 0, the second skips to enemy 2 because enemy 0 is no longer active, and the third finds
  // nobody. Enemy 1 stays available until "0" is drawn.
  const Step steps[] = {{"1", 0}, {"LIGHTNING", -1}, {"", -1}, {"1", 2}, {"1", -1}, {"0", 1}, {"0", -1}};
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string("gesture \"") + step.gesture + "\"");
    const size_t walking = game.activeItems.size();
    game.ProcessGesture(step.gesture);
    if (step.targeted < 0) {
      EXPECT_EQ(game.activeItems.size(), walking);
      continue;
    }
    EXPECT_EQ(game.activeItems.size(), walking - 1);
    // The count alone would also fall if the wrong enemy were taken, so the expected one is
    // checked to be missing.
    for (const auto& item : game.activeItems) EXPECT_NE(item.Get(), &arena.enemy(step.targeted));
    EXPECT_EQ(arena.enemy(step.targeted).gestureRenderer->color, arena.enemy(step.targeted).LockOnColor);
  }
}

TEST(LineKnightTargets, TheWeaponPullsBackThenLandsAfterOneSecond) {
  Arena arena;
  LineKnightGame::Game& game = arena.game();
  arena.SpawnAll({GESTURES::ZERO, GESTURES::ONE, GESTURES::ONE});
  game.ProcessGesture("0");
  const engine::Vec3 start = game.transform().position();
  LineKnightGame::WeaponItem* weapon = nullptr;
  // gameItems holds items of several types; the cast picks out the weapon that the single stroke
  // launched.
  for (const auto& item : game.gameItems)
    if (auto* w = dynamic_cast<LineKnightGame::WeaponItem*>(item.Get())) weapon = w;
  ASSERT_NE(weapon, nullptr);
  arena.level().Run(0.3);
  // A negative dot product with the direction to the enemy puts the weapon behind its starting
  // point.
  const engine::Vec3 toTarget = arena.enemy(0).transform().position() - start;
  EXPECT_LT(glm::dot(weapon->transform().position() - start, toTarget), 0) << "the wind-up moves away first";
  EXPECT_TRUE(arena.enemy(0).gameObject().activeSelf());
  // 0.3 + 0.75 = 1.05 s after the stroke, just past the one-second flight.
  arena.level().Run(0.75);
  EXPECT_FALSE(arena.enemy(0).gameObject().activeSelf()) << "knocked out after a second of flight";
  EXPECT_EQ(game.targetCount, 1);
  EXPECT_FALSE(weapon->gameObject().activeSelf()) << "back in the pool";
}

TEST(LineKnightRound, EnemiesComeSpawnTimeApartAndWalkRadiusOverSpeedSeconds) {
  // Round numbers make the timing predictable: one enemy every 0.5 s, each walking 10 units at
  // speed 1, so 10 s on the way.
  Arena arena([](LineKnightGame::Game& game) {
    game.spawnTime = 0.5f;
    game.numSpawn = 1;
    game.Radius = 10;
    for (auto& item : game.items) item->Speed = 1;
  });
  LineKnightGame::Game& game = arena.game();
  arena.level().Run(0.45);
  EXPECT_EQ(game.obstacleCount, 0);
  // Now 0.55 s in: the first enemy has walked about 0.05 units, which the tolerance of 0.1 on the
  // radius allows for.
  arena.level().Run(0.1);
  EXPECT_EQ(game.obstacleCount, 1);
  EXPECT_NEAR(glm::length(arena.enemy(0).transform().position() - game.transform().position()), 10, 0.1);
  // At 1.55 s the spawns due at 0.5, 1.0 and 1.5 s have all happened.
  arena.level().Run(1.0);
  EXPECT_EQ(game.obstacleCount, 3);
  arena.level().Run(8.4);  // 9.95 s in: the first, out at 0.5 s, is half a unit short of the knight
  EXPECT_EQ(game.state, State::PLAYING);
  // 10.55 s in, just past the arrival due at 10.5 s.
  arena.level().Run(0.6);
  EXPECT_EQ(game.state, State::RESULT) << "10 s after its spawn the first enemy reaches the knight";
}

TEST(LineKnightRound, TheRoundEndsAtTheKnightOrWhenEveryEnemyIsOut) {
  struct Case {
    const char* what;
    std::vector<const char*> strokes;  // drawn at once, before anyone arrives
    bool knightHit;
    bool won;
  };
  // The signs are 0, 1, 1, so "0", "1" leaves the third enemy walking, and it alone is enough to
  // lose the round.
  const Case cases[] = {
      {"every enemy knocked out", {"0", "1", "1"}, false, true},
      {"one enemy left untargeted", {"0", "1"}, true, false},
      {"nobody targeted", {}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Arena arena;
    LineKnightGame::Game& game = arena.game();
    arena.SpawnAll({GESTURES::ZERO, GESTURES::ONE, GESTURES::ONE});
    for (const char* stroke : c.strokes) game.ProcessGesture(stroke);
    ASSERT_TRUE(arena.level().RunUntil([&] { return game.state == State::RESULT; }, 30));
    // The knight's object, parent of the animator, is switched off when an enemy reaches him.
    EXPECT_EQ(game.bobAnimator->transform().parent()->gameObject().activeSelf(), !c.knightHit);
    for (const auto& left : game.activeItems) EXPECT_TRUE(left->isFinish) << "the untargeted stop and cheer";
    // RunUntil stopped at the change to RESULT, so 1.9 s and then at most 0.2 s more bracket the
    // two-second wait.
    arena.level().Run(1.9);
    EXPECT_FALSE(game.HasEnd()) << "the outcome waits two seconds";
    ASSERT_TRUE(arena.level().RunUntil([&] { return game.HasEnd(); }, 0.2));
    EXPECT_EQ(game.HasWon(), c.won);
  }
}

// Reaching the knight ends the round, but the outcome depends on whether an untargeted enemy
// remains. Here the last one is targeted while its weapon still needs a second to land, so it
// arrives first and the round is won all the same.
TEST(LineKnightRound, AnEnemyTargetedTooLateEndsTheRoundAtTheKnightButNoneIsLeft) {
  Arena arena;
  LineKnightGame::Game& game = arena.game();
  arena.SpawnAll({GESTURES::ONE, GESTURES::ONE, GESTURES::ONE});
  game.ProcessGesture("1");
  game.ProcessGesture("1");
  const float toKnight = glm::length(arena.enemy(2).transform().position() - game.transform().position());
  arena.level().Run((toKnight - 0.5f) / arena.enemy(2).Speed);  // half a second away
  game.ProcessGesture("1");
  ASSERT_TRUE(arena.level().RunUntil([&] { return game.state == State::RESULT; }, 1));
  EXPECT_FALSE(game.bobAnimator->transform().parent()->gameObject().activeSelf()) << "it still reaches the knight";
  ASSERT_TRUE(arena.level().RunUntil([&] { return game.HasEnd(); }, 3));
  EXPECT_TRUE(game.HasWon()) << "no untargeted enemy was left";
}

TEST(LineKnightRound, AStrokeFinishedAfterTheRoundEndedChangesNothing) {
  Arena arena;
  LineKnightGame::Game& game = arena.game();
  arena.SpawnAll({GESTURES::ONE, GESTURES::ONE, GESTURES::ONE});
  game.ProcessGesture("1");
  game.ProcessGesture("1");
  // Reports the hit directly instead of waiting for the third enemy to walk in.
  game.OnObstaclehitBob();
  ASSERT_EQ(game.state, State::RESULT);
  game.ProcessGesture("1");
  // Had the late stroke counted, the last enemy would have left the list and the loss checked
  // below would have become a win.
  EXPECT_EQ(game.activeItems.size(), 1u);
  ASSERT_TRUE(arena.level().RunUntil([&] { return game.HasEnd(); }, 3));
  EXPECT_TRUE(game.HasLost());
}

TEST(LineKnightSeed, TheSignsFollowTheEngineSeed) {
  auto signs = [](uint64_t engineSeed) {
    // Spawning everyone in one batch means the wait can stop at the first spawn with all signs and
    // places drawn.
    Arena arena([](LineKnightGame::Game& game) { game.numSpawn = static_cast<int>(game.items.size()); }, engineSeed);
    arena.level().RunUntil([&] { return arena.game().obstacleCount > 0; }, 3);
    std::vector<int> drawn;
    for (const auto& item : arena.game().activeItems) drawn.push_back(static_cast<int>(item->Gesture()));
    std::vector<float> angles;
    // Despite the name, these are the x positions where the enemies stand, which vary with the
    // spawn direction.
    for (const auto& item : arena.game().activeItems) angles.push_back(item->transform().position().x);
    return std::make_pair(drawn, angles);
  };
  EXPECT_EQ(signs(1), signs(1)) << "headless runs repeat";
  // Only the places are compared, since a few signs drawn from a small set could coincide under
  // two seeds.
  EXPECT_NE(signs(1).second, signs(2).second) << "another engine seed, other places";
}

}  // namespace

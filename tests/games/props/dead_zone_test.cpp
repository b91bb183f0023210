// The dead zone in a real 3D world: bodies fall into its trigger and the
// level's game is lost, or not, depending on who falls and on the game.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/physics_world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"
#include "games/props/DeadZone.h"

using namespace engine;
using RunState = BaseGame::BaseGame::RunState;

namespace {

// The smallest game: begins running and counts the ends the framework makes.
class CountingGame : public BaseGame::BaseGame {
 public:
  int cleanups = 0;
  void BeginGame(bool) override { runState = RunState::RUNNING; }
  void Cleanup() override { ++cleanups; }
};

enum class Before { NotBegun, Running, Won };

struct FallCase {
  const char* name;
  const char* fallerLayer;
  int fallers;  // bodies dropped into the zone one after another
  Before before;
  RunState expected;
  int expectedCleanups;
};

void PrintTo(const FallCase& c, std::ostream* os) { *os << c.name; }

class DeadZoneTest : public ::testing::TestWithParam<FallCase> {
 protected:
  static EngineSettings Settings() {
    EngineSettings s;
    s.fps = 50;
    s.fixedDeltaTime = 0.02;
    return s;
  }
  DeadZoneTest() : engine_(Settings()) {
    engine_.AddSystem(std::make_unique<PhysicsWorld>());
    Layers::LoadSettings(DG_SOURCE_DIR "/content/ProjectSettings/layers.json");
  }
  ~DeadZoneTest() override { Layers::ResetToDefaults(); }

  // A trigger floor 4 thick whose top is at y = 0, ending `game` when set.
  DeadZone* Zone(BaseGame::BaseGame* game) {
    GameObject* go = GameObject::Create("Pit");
    go->SetActive(false);
    go->layer = LayerMask::NameToLayer("DeadZone");
    go->transform().SetPosition({0, -2, 0});
    auto* box = go->AddComponent<BoxCollider>();
    box->size = {20, 4, 4};
    box->isTrigger = true;
    auto* zone = go->AddComponent<DeadZone>();
    zone->game = Ref<BaseGame::BaseGame>(game);
    go->SetActive(true);
    return zone;
  }

  // Drops a ball from 2 above the zone and lets it fall for a second.
  void Drop(const char* layer) {
    GameObject* ball = GameObject::Create("Ball");
    ball->layer = LayerMask::NameToLayer(layer);
    ball->transform().SetPosition({0, 2, 0});
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<SphereCollider>()->radius = 0.2f;
    engine_.RunSeconds(1);
  }

  Engine engine_;
};

TEST_P(DeadZoneTest, FallingInLosesOnlyARunningGameAndOnlyForThePlayer) {
  const FallCase& c = GetParam();
  auto* game = GameObject::Create("Game")->AddComponent<CountingGame>();
  Zone(game);
  if (c.before != Before::NotBegun) game->BeginGame(false);
  if (c.before == Before::Won) game->SetWin();
  const int cleanupsBefore = game->cleanups;
  for (int i = 0; i < c.fallers; ++i) Drop(c.fallerLayer);
  EXPECT_EQ(game->runState, c.expected);
  EXPECT_EQ(game->cleanups - cleanupsBefore, c.expectedCleanups);
}

INSTANTIATE_TEST_SUITE_P(
    Falls, DeadZoneTest,
    ::testing::Values(FallCase{"PlayerFallsIntoARunningLevel", "Character", 1, Before::Running, RunState::LOSE, 1},
                      FallCase{"ASecondFallEndsNothingMore", "Character", 2, Before::Running, RunState::LOSE, 1},
                      FallCase{"TerrainFallingInIsNoLoss", "Collider", 1, Before::Running, RunState::RUNNING, 0},
                      FallCase{"AFallAfterTheWinKeepsTheWin", "Character", 1, Before::Won, RunState::WIN, 0},
                      FallCase{"AFallBeforeTheBeginIsIgnored", "Character", 1, Before::NotBegun, RunState::IDLE, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A fall before the game began does not use the zone up: once the game
// runs, the next fall still loses it.
TEST_F(DeadZoneTest, AFallBeforeTheBeginLeavesTheZoneArmed) {
  auto* game = GameObject::Create("Game")->AddComponent<CountingGame>();
  Zone(game);
  Drop("Character");
  game->BeginGame(false);
  Drop("Character");
  EXPECT_EQ(game->runState, RunState::LOSE);
}

TEST_F(DeadZoneTest, AZoneWithoutAGameSaysSoAndEndsNothing) {
  std::vector<std::string> errors;
  SetLogSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors.push_back(line);
  });
  Zone(nullptr);
  SetLogSink({});
  Drop("Character");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("DeadZone \"Pit\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find("no game"), std::string::npos) << errors[0];
}

}  // namespace

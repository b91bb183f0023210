// The 2D event trigger in a real 2D world: a ball falls into it and the
// methods bound in the scene end the level's game, or not, by layer.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/type_registry.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/props/TriggerEvent2D.h"
#include "play/BaseGame.h"

using namespace engine;
using RunState = BaseGame::BaseGame::RunState;

namespace {

// Does nothing but enter RUNNING, so a state still RUNNING at the end of a test means that no
// bound method ended the game.
class CountingGame : public BaseGame::BaseGame {
 public:
  void BeginGame(bool) override { runState = RunState::RUNNING; }
};

struct TriggerCase {
  const char* name;
  const char* triggerLayer;  // "" counts every collider
  const char* ballLayer;
  const char* boundMethod;
  RunState expected;
};

void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class TriggerEvent2DTest : public ::testing::TestWithParam<TriggerCase> {
 protected:
  // Frame time and physics step are both 0.02 s, which pairs each frame with one physics step.
  static EngineSettings Settings() {
    EngineSettings s;
    s.fps = 50;
    s.fixedDeltaTime = 0.02;
    return s;
  }
  TriggerEvent2DTest() : engine_(Settings()) {
    engine_.AddSystem(std::make_unique<PhysicsWorld2D>());
    // Needed before any NameToLayer call, since the test layers are looked up by name.
    Layers::LoadSettings(DG_SOURCE_DIR "/content/ProjectSettings/layers.json");
    ::BaseGame::RegisterBaseGameTypes();
    // The trigger names its method as a string, so the game's type must be registered. Naming the
    // base lets SetWin and SetLose be found on this class, which registers no methods itself.
    RegisterComponent<CountingGame>("Test.CountingGame").Base<::BaseGame::BaseGame>();
  }
  // Layer names are shared by the whole process. Resetting them keeps this project's names out of
  // later tests.
  ~TriggerEvent2DTest() override { Layers::ResetToDefaults(); }

  Engine engine_;
};

TEST_P(TriggerEvent2DTest, ABallEnteringCallsTheBoundGameMethod) {
  const TriggerCase& c = GetParam();
  GameObject* gameObject = GameObject::Create("Game");
  auto* game = gameObject->AddComponent<CountingGame>();
  game->BeginGame(false);

  GameObject* basket = GameObject::Create("Basket");
  // The layer filter and the bound call are set while the object is inactive, so the trigger is
  // complete when it first takes part in the world.
  basket->SetActive(false);
  auto* box = basket->AddComponent<BoxCollider2D>();
  box->size = {4, 1};
  box->isTrigger = true;
  auto* trigger = basket->AddComponent<TriggerEvent2D>();
  trigger->layer = c.triggerLayer;
  trigger->onEnter.calls.push_back(BoundCall{Ref<GameObject>(gameObject), "", c.boundMethod, {}});
  basket->SetActive(true);

  GameObject* ball = GameObject::Create("Ball");
  ball->layer = LayerMask::NameToLayer(c.ballLayer);
  // The box reaches up to y = 0.5 and the ball's underside starts at 2.75, a fall of 2.25. At 9.8
  // units per second squared that takes about 0.7 s, well inside the two seconds run below.
  ball->transform().SetPosition({0, 3, 0});
  ball->AddComponent<Rigidbody2D>();
  ball->AddComponent<CircleCollider2D>()->radius = 0.25f;
  engine_.RunSeconds(2);

  EXPECT_EQ(game->runState, c.expected);
}

// The ignored case binds the same SetWin as the first one and differs only in the ball's layer, so
// the filter alone explains its result.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerEvent2DTest,
    ::testing::Values(TriggerCase{"LayerMatchesWin", "Character", "Character", "SetWin", RunState::WIN},
                      TriggerCase{"LayerMatchesLose", "Character", "Character", "SetLose", RunState::LOSE},
                      TriggerCase{"OtherLayerIgnored", "Character", "Default", "SetWin", RunState::RUNNING},
                      TriggerCase{"NoLayerCountsAll", "", "Default", "SetWin", RunState::WIN}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

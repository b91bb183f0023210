#include "play/BaseGame.h"

#include "engine/core/time.h"
#include "engine/core/type_registry.h"

namespace BaseGame {

void BaseGame::BeginGame(bool isRefresh) { deltaTime = engine::Time::deltaTime(); }

void BaseGame::Update() {
  deltaTime = engine::Time::deltaTime();
  if (IsRunning()) UpdateGame(deltaTime);
}

void BaseGame::FixedUpdate() {
  if (IsRunning()) FixedUpdateGame(engine::Time::fixedDeltaTime());
}

void BaseGame::LateUpdate() {
  if (IsRunning()) LateUpdateGame(engine::Time::deltaTime());
}

void BaseGame::End(RunState outcome) {
  if (!IsRunning()) return;
  runState = outcome;
  Cleanup();
}

void RegisterBaseGameTypes() {
  // SetWin and SetLose are bindable, so scene events, triggers and
  // animation events can end the level's game by name.
  engine::RegisterComponent<BaseGame>("BaseGame.BaseGame")
      .Method("SetWin", &BaseGame::SetWin)
      .Method("SetLose", &BaseGame::SetLose);
  engine::RegisterComponent<BaseGameItem>("BaseGame.BaseGameItem");
}

}  // namespace BaseGame

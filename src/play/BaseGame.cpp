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
  engine::RegisterComponent<BaseGame>("BaseGame.BaseGame");
  engine::RegisterComponent<BaseGameItem>("BaseGame.BaseGameItem");
}

}  // namespace BaseGame

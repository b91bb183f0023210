#include "games/wallroller/CharacterItem.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "games/wallroller/Game.h"

namespace WallRollerGame {

// Scene references are set after creation, so the copy is made here.
void CharacterItem::BeginGame() {
  GameItem::BeginGame();
  if (!material && characterRenderer && characterRenderer->sharedMaterial) {
    material = characterRenderer->sharedMaterial->Clone();
    characterRenderer->SetSharedMaterial(material);
  }
}

void CharacterItem::Trigger(const char* name) {
  if (animator) animator->SetTrigger(name);
}

void CharacterItem::SetColor(const engine::Color& color) {
  if (material) material->SetColor("_Color", color);
}

// The destination becomes the spawn point too: tiles of the next wall sit
// where the last wall's tiles were once the house has turned, so a stale
// destination would make the first slide of a wall look like no move.
void CharacterItem::SpawnAt(const engine::Vec3& position) {
  gameObject().SetActive(true);
  transform().SetPosition(position);
  lastPosition = destination = position;
  isRunning = false;
  Trigger("spawn");
  isFinish = false;
}

void CharacterItem::Finish() {
  Trigger("finish");
  isFinish = true;
}

void CharacterItem::MoveTo(const engine::Vec3& target) {
  if (target == destination) return;
  isRunning = true;
  ticker = 0;
  jumpStep = 0;
  destination = target;
  lastPosition = transform().position();
  RUN_TIME = glm::distance(lastPosition, destination) * MAX_RUN_TIME;
  if (display) {
    // Along the slide, its top towards the viewer (off the wall's face).
    const engine::Vec3 outOfWall = transform().rotation() * engine::Vec3(0, 0, -1);
    display->SetRotation(engine::QuatLookRotation(destination - lastPosition, outOfWall));
  }
  Trigger("start");
}

void CharacterItem::UpdateGame(float dt) {
  if (!isRunning) return;
  ticker += dt;
  if (ticker >= RUN_TIME) {
    ticker = RUN_TIME;
    isRunning = false;
    Trigger("end");
  }
  const float t = RUN_TIME > 0 ? ticker / RUN_TIME : 1;
  const engine::Vec3 position = lastPosition + (destination - lastPosition) * (t * t * t * t * t);
  transform().SetPosition(position);
  const int crossed = static_cast<int>(std::floor(glm::distance(lastPosition, position)));
  if (crossed > jumpStep) {
    jumpStep = crossed;
    if (game) game->OnActiveTiles();
  }
}

}  // namespace WallRollerGame

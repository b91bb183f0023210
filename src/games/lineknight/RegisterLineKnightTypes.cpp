/*
 * Ties the names that scenes use to the C++ classes and members of three LineKnight components.
 * The strings stand apart from the identifiers, so renaming a member in C++ leaves its registered
 * name as it was.
 */
#include "games/lineknight/RegisterLineKnightTypes.h"

#include "engine/core/type_registry.h"
#include "games/lineknight/Game.h"

void RegisterLineKnightTypes() {
  using namespace LineKnightGame;
  engine::RegisterComponent<Game>("LineKnightGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("bobAnimator", &Game::bobAnimator)
      .Field("ObstaclesParent", &Game::ObstaclesParent)
      .Field("spawnTime", &Game::spawnTime)
      .Field("numSpawn", &Game::numSpawn)
      .Field("Radius", &Game::Radius)
      .Field("randomSeed", &Game::randomSeed)
      .Field("gestureSprites", &Game::gestureSprites)
      .Field("TouchZone", &Game::TouchZone)
      .Field("trailObject", &Game::trailObject)
      .Field("FXTemplate", &Game::FXTemplate)
      .Field("WeaponTemplate", &Game::WeaponTemplate)
      .Method("OnPointerDown", &Game::OnPointerDown)
      .Method("OnDrag", &Game::OnDrag)
      .Method("OnPointerUp", &Game::OnPointerUp);
  // The run-time state (destination, direction, _gesture and isFinish) has no registered name
  // here.
  engine::RegisterComponent<ObstacleItem>("LineKnightGame.ObstacleItem")
      .Field("animator", &ObstacleItem::animator)
      .Field("gestureRenderer", &ObstacleItem::gestureRenderer)
      .Field("display", &ObstacleItem::display)
      .Field("Speed", &ObstacleItem::Speed)
      .Field("LockOnColor", &ObstacleItem::LockOnColor);
  // ticker is not registered, so a weapon begins with its initial 1 and stays idle until
  // SetTarget.
  engine::RegisterComponent<WeaponItem>("LineKnightGame.WeaponItem").Field("display", &WeaponItem::display);
}

/*
 * Ties the names used in scene files to the game, its walkers and the saw. The strings are the
 * contract with the scene data: a C++ member can be renamed freely, but changing its string breaks
 * the scenes that use it, so odd spellings must stay.
 */
#include "games/drawescape/RegisterDrawEscapeTypes.h"

#include "engine/core/type_registry.h"
#include "games/drawescape/Character.h"
#include "games/drawescape/Game.h"
#include "games/drawescape/Saw.h"

void RegisterDrawEscapeTypes() {
  using namespace DrawEscapseGame;
  // Only settings and event handlers are listed; counters, state and the walker list are filled at
  // run time.
  engine::RegisterComponent<Game>("DrawEscapseGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("MaxTarget", &Game::MaxTarget)
      .Field("charactersContainer", &Game::charactersContainer)
      .Field("endPlatformPostion", &Game::endPlatformPostion)
      .Field("lineRenderer", &Game::lineRenderer)
      .Field("brushColor", &Game::brushColor)
      .Field("predefinedMeshObj", &Game::predefinedMeshObj)
      .Field("pointerObj", &Game::pointerObj)
      .Method("OnPointerDown", &Game::OnPointerDown)
      .Method("OnPointerEnter", &Game::OnPointerEnter)
      .Method("OnPointerExit", &Game::OnPointerExit)
      .Method("OnPointerDrag", &Game::OnPointerDrag)
      .Method("OnPointerUp", &Game::OnPointerUp)
      .Method("OnBrushHitColliderObject", &Game::OnBrushHitColliderObject);
  engine::RegisterComponent<Character>("DrawEscapseGame.Character")
      .Field("animator", &Character::animator)
      .Field("speed", &Character::speed)
      .Field("direction", &Character::direction);
  // zOffset is not listed, so the angle starts from its initializer, 0.
  engine::RegisterComponent<Saw>("DrawEscapseGame.Saw")
      .Field("movingComponent", &Saw::movingComponent)
      .Field("movigObject", &Saw::movigObject)
      .Field("rotateSpeed", &Saw::rotateSpeed);
}

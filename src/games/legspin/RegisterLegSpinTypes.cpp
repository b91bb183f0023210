/*
 * Binds the four component classes to the names scene files use, listing the fields a scene may
 * set and the handlers it may call. The names are plain strings, so changing one here without the
 * scenes breaks their link.
 */
#include "games/legspin/RegisterLegSpinTypes.h"

#include "engine/core/type_registry.h"
#include "games/legspin/CameraFollow.h"
#include "games/legspin/Character.h"
#include "games/legspin/Game.h"
#include "games/legspin/Legs.h"

void RegisterLegSpinTypes() {
  using namespace LegSpinGame;
  // The pointer handlers are registered as methods because the scene binds the drawing area's
  // events to them.
  engine::RegisterComponent<Game>("LegSpinGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("progressBar", &Game::progressBar)
      .Field("lineRenderer", &Game::lineRenderer)
      .Field("character", &Game::character)
      .Field("winPoint", &Game::winPoint)
      .Field("tutorial", &Game::tutorial)
      .Method("OnPointerDown", &Game::OnPointerDown)
      .Method("OnPointerEnter", &Game::OnPointerEnter)
      .Method("OnPointerExit", &Game::OnPointerExit)
      .Method("OnPointerDrag", &Game::OnPointerDrag)
      .Method("OnPointerUp", &Game::OnPointerUp);
  // State built at run time, such as mesh and the pools, is left out.
  engine::RegisterComponent<Character>("LegSpinGame.Character")
      .Field("animator", &Character::animator)
      .Field("leftLeg", &Character::leftLeg)
      .Field("rightLeg", &Character::rightLeg)
      .Field("legs", &Character::legs)
      .Field("rotationSpeed", &Character::rotationSpeed)
      .Field("legSize", &Character::legSize)
      .Field("colliderTemplate", &Character::colliderTemplate);
  // Character::BeginGame replaces this value with its own rotationSpeed when its legs reference is
  // set.
  engine::RegisterComponent<Legs>("LegSpinGame.Legs").Field("rotationSpeed", &Legs::rotationSpeed);
  engine::RegisterComponent<CameraFollow>("LegSpinGame.CameraFollow")
      .Field("target", &CameraFollow::target)
      .Field("offset", &CameraFollow::offset)
      .Field("smoothing", &CameraFollow::smoothing);
}

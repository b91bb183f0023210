/*
 * Makes the three components known to the engine's type registry under the names that scene files
 * use. Scene settings are registered as fields, while run-time state such as the current wall or
 * the painted count is left out and starts from its initialisers.
 */
#include "games/wallroller/RegisterWallRollerTypes.h"

#include "engine/core/type_registry.h"
#include "games/wallroller/CharacterItem.h"
#include "games/wallroller/Game.h"
#include "games/wallroller/WallItem.h"

void RegisterWallRollerTypes() {
  using namespace WallRollerGame;
  // The pointer handlers are registered as methods because the scene binds the drawing area's
  // events to them; a changed string here would no longer match existing scenes.
  engine::RegisterComponent<Game>("WallRollerGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("character", &Game::character)
      .Field("wallMaterial", &Game::wallMaterial)
      .Field("wallColor", &Game::wallColor)
      .Field("Width", &Game::Width)
      .Field("Height", &Game::Height)
      .Field("WallParent", &Game::WallParent)
      .Field("cameraOffset", &Game::cameraOffset)
      .Method("OnPointerDownOrEnter", &Game::OnPointerDownOrEnter)
      .Method("OnPointerDrag", &Game::OnPointerDrag)
      .Method("OnPointerUpOrExit", &Game::OnPointerUpOrExit);
  engine::RegisterComponent<CharacterItem>("WallRollerGame.CharacterItem")
      .Field("animator", &CharacterItem::animator)
      .Field("display", &CharacterItem::display)
      .Field("characterRenderer", &CharacterItem::characterRenderer);
  engine::RegisterComponent<WallItem>("WallRollerGame.WallItem")
      .Field("display", &WallItem::display)
      .Field("IsStartPoint", &WallItem::IsStartPoint)
      .Field("_wallType", &WallItem::_wallType);
}

/*
 * Makes the cleaning game's components known to the type registry, so that scene data can create
 * them by name, fill in their fields and bind touch events to the game's handlers. The strings
 * must match those stored in the scenes.
 */
#include "games/cleanerase/RegisterCleanEraseTypes.h"

#include "engine/core/type_registry.h"
#include "games/cleanerase/Game.h"

void RegisterCleanEraseTypes() {
  using namespace CleanEraseGame;
  engine::RegisterComponent<Game>("CleanEraseGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("pSystem", &Game::pSystem)
      .Field("ruggedObj", &Game::ruggedObj)
      .Field("resultObj", &Game::resultObj)
      .Field("dirtLayer", &Game::dirtLayer)
      .Method("OnPointerDown", &Game::OnPointerDown)
      .Method("OnPointerEnter", &Game::OnPointerEnter)
      .Method("OnDrag", &Game::OnDrag)
      .Method("OnPointerExitOrUp", &Game::OnPointerExitOrUp);
  // It has no fields to set; the scene only needs its name.
  engine::RegisterComponent<RugItem>("CleanEraseGame.RugItem");
  engine::RegisterComponent<HUD>("CleanEraseGame.HUD").Base<UIView>().Field("progressBar", &HUD::progressBar);
  engine::RegisterComponent<DirtLayer>("CleanEraseGame.DirtLayer")
      .Field("dirt", &DirtLayer::dirt)
      .Field("brushRadius", &DirtLayer::brushRadius);
}

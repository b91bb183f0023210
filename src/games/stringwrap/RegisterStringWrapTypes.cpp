/*
 * Ties the StringWrap scene names to C++ members; a changed string no longer matches existing
 * scene files.
 */
#include "games/stringwrap/RegisterStringWrapTypes.h"

#include "engine/core/type_registry.h"
#include "games/stringwrap/Game.h"
#include "games/stringwrap/ItemPoints.h"

void RegisterStringWrapTypes() {
  using namespace StringWrapGame;
  engine::RegisterComponent<Game>("StringWrapGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &Game::autoAddItems)
      .Field("lineRenderer", &Game::lineRenderer)
      .Field("previewLineRenderer", &Game::previewLineRenderer)
      .Field("animator", &Game::animator)
      .Field("itemPoints", &Game::itemPoints)
      .Field("lineGenerateSpeed", &Game::lineGenerateSpeed)
      .Field("WinPercentage", &Game::WinPercentage);
  // Only the root is exposed, since ReadPoints derives the points and the perimeter from its
  // children.
  engine::RegisterComponent<ItemPoints>("StringWrapGame.ItemPoints").Field("pointRoot", &ItemPoints::pointRoot);
}

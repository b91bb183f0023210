/*
 * Registers the game and its spots with the fields and the click handler that scenes refer to by
 * name.
 */
#include "games/spotdifference/RegisterSpotDifferenceTypes.h"

#include "engine/core/type_registry.h"
#include "games/spotdifference/Game.h"

void RegisterSpotDifferenceTypes() {
  using namespace SpotDifferenceGame;
  engine::RegisterComponent<Game>("SpotDifferenceGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("spotParent", &Game::spotParent)
      .Field("lineRenderer", &Game::lineRenderer)
      .Field("circleColor", &Game::circleColor)
      .Method("OnPointerClick", &Game::OnPointerClick);
  // isActive is left out; SpotItem::BeginGame clears it.
  engine::RegisterComponent<SpotItem>("SpotDifferenceGame.SpotItem")
      .Field("items", &SpotItem::items)
      .Field("touchSize", &SpotItem::touchSize);
}

/*
 * Registers the DrawBounce game under its scene name, exposing just the autoAddItems field.
 */
#include "games/drawbounce/RegisterDrawBounceTypes.h"

#include "engine/core/type_registry.h"
#include "games/drawbounce/Game.h"

void RegisterDrawBounceTypes() {
  engine::RegisterComponent<DrawBounceGame::Game>("DrawBounceGame.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &DrawBounceGame::Game::autoAddItems);
}

/*
 * Registers the DrawPhysic game, whose single listed field, autoAddItems, is inherited from the
 * framework.
 */
#include "games/drawphysic/RegisterDrawPhysicTypes.h"

#include "engine/core/type_registry.h"
#include "games/drawphysic/Game.h"

void RegisterDrawPhysicTypes() {
  engine::RegisterComponent<DrawPhysic::Game>("DrawPhysic.Game")
      .Base<BaseGame::BaseGame>()
      .Field("autoAddItems", &DrawPhysic::Game::autoAddItems);
}

/*
 * Ends a running game on a matching trigger contact; Awake must run first, because characterLayer
 * holds -1 until the layer is looked up.
 */
#include "games/props/DeadZone.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"

void DeadZone::Awake() {
  characterLayer = engine::LayerMask::NameToLayer("Character");
  if (!game) engine::LogError("DeadZone \"" + gameObject().name + "\": no game set, a fall will not end the level");
}

void DeadZone::OnTriggerEnter(engine::Collider& other) {
  if (game && game->IsRunning() && other.gameObject().layer == characterLayer) game->SetLose();
}

/*
 * Awake resolves the layer name once, and each entering collider is then compared by index.
 */
#include "games/props/TriggerEvent2D.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"

void TriggerEvent2D::Awake() {
  if (layer.empty()) return;
  layerIndex = engine::LayerMask::NameToLayer(layer);
  // The name stays non-empty, so the filter remains on instead of letting every collider through.
  if (layerIndex < 0) engine::LogError("TriggerEvent2D \"" + gameObject().name + "\": unknown layer \"" + layer + "\"");
}

void TriggerEvent2D::OnTriggerEnter2D(engine::Collider2D& other) {
  if (once && fired) return;
  if (!layer.empty() && other.gameObject().layer != layerIndex) return;
  // Set before the bound methods run, so an entry they cause is already ignored when once is set.
  fired = true;
  onEnter.Invoke();
}

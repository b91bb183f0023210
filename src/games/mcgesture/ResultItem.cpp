/*
 * Animates the texture offset and scale from the close-up to the full picture, then reports the
 * win. The timer runs even without a material, so a missing renderer does not keep the level from
 * ending.
 */
#include "games/mcgesture/ResultItem.h"

#include <algorithm>

#include "engine/anim/easing.h"
#include "games/mcgesture/Game.h"

namespace MCGestureGame {

namespace {

// Penner's quadratic ease-in-out, per component.
engine::Vec2 EaseInOutQuad(const engine::Vec2& start, const engine::Vec2& end, float t) {
  // At t = 0.25 an eighth of the way is covered, so a scale going from 0.2 to 1 stands at 0.3.
  return {engine::EaseQuadInOut(start.x, end.x, t), engine::EaseQuadInOut(start.y, end.y, t)};
}

}  // namespace

void ResultItem::BeginGame() {
  GameItem::BeginGame();
  material = meshRenderer ? meshRenderer->material() : nullptr;
  if (material) {
    if (texture) material->SetTexture("_MainTex", texture);
    material->SetTextureOffset("_MainTex", startOffset);
    material->SetTextureScale("_MainTex", startScale);
  }
  // Leaves the idle value, so the next update starts the zoom.
  ticker = 0;
}

void ResultItem::UpdateGame(float dt) {
  if (ticker >= ZOOMOUT_TIMER) return;
  ticker = std::min(ticker + dt, ZOOMOUT_TIMER);
  const float t = ticker / ZOOMOUT_TIMER;
  if (material) {
    material->SetTextureOffset("_MainTex", EaseInOutQuad(startOffset, {0, 0}, t));
    material->SetTextureScale("_MainTex", EaseInOutQuad(startScale, {1, 1}, t));
  }
  // Reached once per run, because the check at the top stops later updates.
  if (ticker >= ZOOMOUT_TIMER) SetWin();
}

}  // namespace MCGestureGame

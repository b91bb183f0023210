/*
 * Shrinks the viewport along one axis and centres it, in fractions of the screen; an object
 * without a camera is left alone.
 */
#include "games/props/CameraCrop.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace {
void SetViewport(engine::GameObject& go, engine::Rect rect) {
  if (engine::Camera* camera = go.GetComponent<engine::Camera>()) camera->rect = rect;
}
}  // namespace

void CameraCrop::UpdateCrop(float screenRatio, float targetRatio) {
  if (std::abs(screenRatio - targetRatio) < 1e-5f) return ResetCrop();
  if (screenRatio > targetRatio) {
    // A screen ratio of 2 with target 1.5 gives w = 0.75 and a bar of 0.125 on each side.
    const float w = targetRatio / screenRatio;
    SetViewport(gameObject(), {(1 - w) / 2, 0, w, 1});
  } else {
    const float h = screenRatio / targetRatio;
    SetViewport(gameObject(), {0, (1 - h) / 2, 1, h});
  }
}

void CameraCrop::ResetCrop() { SetViewport(gameObject(), {0, 0, 1, 1}); }

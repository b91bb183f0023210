/*
 * Wraps the camera whose target is the canvas: switches it between clearing and accumulating,
 * fills the target, and converts world positions and lengths to canvas pixels for stamping.
 */
#include "games/paint/CanvasCamera.h"

#include "engine/render/texture_scale.h"

namespace Paint {

void CanvasCamera::SeeOnly(int layer) {
  if (camera_) camera_->cullingMask = 1 << layer;
}

void CanvasCamera::SetOrthographicSize(float halfHeight) {
  if (!camera_) return;
  camera_->orthographic = true;
  camera_->orthographicSize = halfHeight;
}

void CanvasCamera::StopClearing() {
  if (camera_) camera_->clearFlags = engine::ClearMode::DepthOnly;
}

void CanvasCamera::ClearEveryFrame() {
  if (!camera_) return;
  camera_->clearFlags = engine::ClearMode::SolidColor;
  // A null texture makes CopyIn fill with the background colour, so old paint goes now rather than
  // at the camera's next render.
  CopyIn(nullptr);
}

void CanvasCamera::CopyIn(const engine::Texture* texture) {
  engine::RenderTexture* target = Target();
  if (!target) return;
  if (!texture || texture->IsEmpty()) {
    target->Fill(target->Convert(engine::Color32::FromColor(camera_->backgroundColor)));
  } else if (texture->Width() == target->Width() && texture->Height() == target->Height()) {
    target->CopyFrom(*texture);
  } else {
    engine::CopyScaled(*texture, *target, engine::ScaleFilter::Bilinear);
  }
}

float CanvasCamera::PixelsPerUnit() const {
  const engine::RenderTexture* target = Target();
  if (!target || camera_->orthographicSize <= 0) return 0;
  // orthographicSize is half the visible height: a target 512 pixels high at size 2 gives 512 / 4
  // = 128 pixels per unit.
  return static_cast<float>(target->Height()) / (2.0f * camera_->orthographicSize);
}

engine::Vec2 CanvasCamera::WorldToPixel(const engine::Vec3& world) const {
  if (!IsValid()) return {};
  const engine::Vec3 screen = camera_->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

}  // namespace Paint

#pragma once
// The canvas camera of a paint canvas: an orthographic camera whose target
// is a CPU render texture (the canvas) and that sees only the brush layer.
// While idle it clears its target to its background colour every frame;
// while painting it clears depth only, so the stamps of all frames
// accumulate. Stamps are written into the target in place (BrushStamp.h) at
// the pixels this camera would draw the brush at.
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

namespace Paint {

class CanvasCamera {
 public:
  CanvasCamera() = default;
  explicit CanvasCamera(engine::Camera* camera) : camera_(camera) {}

  // A camera with a target texture: every other call does nothing without one.
  bool IsValid() const { return camera_ && camera_->targetTexture && !camera_->targetTexture->IsEmpty(); }
  engine::Camera* Camera() const { return camera_.Get(); }
  // The canvas, or null.
  engine::RenderTexture* Target() const { return IsValid() ? camera_->targetTexture.get() : nullptr; }

  // Culls everything but `layer`.
  void SeeOnly(int layer);
  void SetOrthographicSize(float halfHeight);
  // Painting: depth only is cleared, colour accumulates.
  void StopClearing();
  // Idle: the camera clears to its background colour every frame; the
  // canvas is emptied at once, so the next region starts blank.
  void ClearEveryFrame();
  // Copies `texture` into the canvas (scaled when its size differs);
  // without one, fills the canvas with the background colour.
  void CopyIn(const engine::Texture* texture);

  // Canvas pixels per world unit (vertical and horizontal alike: the
  // orthographic view keeps the target's aspect).
  float PixelsPerUnit() const;
  // The canvas pixel position (fractional, from the lower-left corner)
  // where the camera sees `world`.
  engine::Vec2 WorldToPixel(const engine::Vec3& world) const;

 private:
  engine::Ref<engine::Camera> camera_;
};

}  // namespace Paint

/*
 * Ties the camera component to the render system and the camera maths. Enabling registers the
 * camera with RenderSystem and disabling removes it. The point conversions build a new View() and
 * TargetSize() on every call, so they follow the transform and fields as they are at that moment.
 */
#include "engine/render/camera.h"

#include "engine/core/transform.h"
#include "engine/render/render_system.h"

namespace engine {

Camera* Camera::main() { return RenderSystem::Get().MainCamera(); }

CameraView Camera::View() const {
  CameraView v;
  v.position = transform().position();
  v.rotation = transform().rotation();
  v.projection = orthographic ? Projection::Orthographic : Projection::Perspective;
  v.orthographicSize = orthographicSize;
  v.fieldOfView = fieldOfView;
  v.nearClip = nearClipPlane;
  v.farClip = farClipPlane;
  v.viewport = rect;
  v.clear = clearFlags;
  v.background = backgroundColor;
  // The cast keeps the bits: the default -1 becomes 0xFFFFFFFF, which selects all 32 layers.
  v.cullingMask = static_cast<uint32_t>(cullingMask);
  v.depth = static_cast<int>(depth);
  v.target = targetTexture;
  return v;
}

Vec2 Camera::TargetSize() const {
  if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
  return RenderSystem::Get().ScreenSize();
}

// The engine:: prefix is needed: the member's own name hides the free function.
Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return engine::WorldToScreenPoint(View(), TargetSize(), world);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  return engine::ScreenToWorldPoint(View(), TargetSize(), screen);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  return engine::ScreenPointToRay(View(), TargetSize(), screen);
}

void Camera::OnEnable() { RenderSystem::Get().Add(this); }
void Camera::OnDisable() { RenderSystem::Get().Remove(this); }

}  // namespace engine

#pragma once
// The Camera component: a view of the scene from its object's transform
// (looking along the object's +Z), onto the screen or a render texture.
#include <memory>

#include "engine/core/component.h"
#include "engine/render/camera_math.h"

namespace engine {

class Camera final : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5;  // half the view height, world units
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3f, farClipPlane = 1000;
  Rect rect{0, 0, 1, 1};  // viewport, 0 … 1 of the target
  ClearMode clearFlags = ClearMode::SolidColor;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
  int cullingMask = -1;                          // bit n: draws layer n
  float depth = 0;                               // cameras draw in ascending depth
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();

  // This camera as the renderer sees it this frame.
  CameraView View() const;
  // Pixels of the target: the texture's size, or the logical screen.
  Vec2 TargetSize() const;
  // Screen points are target pixels from the lower-left corner, z the
  // distance in front of the camera (world units).
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  Ray ScreenPointToRay(const Vec2& screen) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

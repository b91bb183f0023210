#pragma once
// Camera matrices and conversions between screen pixels and the world.
// Screen points are in pixels of the camera's target from its lower-left
// corner; z is the distance in front of the camera in world units.
#include "engine/render/draw_list.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

// World to eye space in GL's convention (the eye looks down its −Z).
Mat4 ViewMatrix(const CameraView& camera);
// Eye to clip space for a viewport of `aspect` = width / height.
Mat4 ProjectionMatrix(const CameraView& camera, float aspect);
// The camera's viewport in pixels of a `targetSize` target (rounded).
PixelRect ViewportPixels(const CameraView& camera, Vec2 targetSize);

Vec3 WorldToScreenPoint(const CameraView& camera, Vec2 targetSize, const Vec3& world);
Vec3 ScreenToWorldPoint(const CameraView& camera, Vec2 targetSize, const Vec3& screen);
// The ray from the camera through screen point (x, y), starting on the
// near plane.
Ray ScreenPointToRay(const CameraView& camera, Vec2 targetSize, Vec2 screen);

}  // namespace engine

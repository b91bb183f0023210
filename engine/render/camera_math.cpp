/*
 * Builds a camera's matrices and maps points between the world and its target's pixels. World to
 * screen multiplies by projection and view, divides by w and stretches the result over the
 * viewport; screen to world runs those steps backwards through the inverse matrix. Both take the
 * viewport and the aspect from the same rounded pixel rectangle, so they agree with each other.
 */
#include "engine/render/camera_math.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

Vec2 ViewportSize(const CameraView& camera, Vec2 targetSize) {
  const PixelRect r = ViewportPixels(camera, targetSize);
  // At least one pixel each way, so an empty viewport cannot make the aspect a division by zero.
  return {std::max(r.width, 1), std::max(r.height, 1)};
}

Mat4 ViewProjection(const CameraView& camera, Vec2 targetSize) {
  const Vec2 size = ViewportSize(camera, targetSize);
  return ProjectionMatrix(camera, size.x / size.y) * ViewMatrix(camera);
}

// Eye-space depth (distance in front of the camera) to GL's window depth.
float ScreenDepthToNdc(const CameraView& camera, Vec2 targetSize, float distance) {
  const Vec2 size = ViewportSize(camera, targetSize);
  const Vec4 clip = ProjectionMatrix(camera, size.x / size.y) * Vec4(0, 0, -distance, 1);
  return clip.z / clip.w;
}

}  // namespace

Mat4 ViewMatrix(const CameraView& camera) {
  const Mat4 cameraToWorld = glm::translate(Mat4(1), camera.position) * glm::mat4_cast(camera.rotation);
  // The camera looks along its own +Z but GL's eye looks down −Z, so z is flipped last: a point 5
  // units ahead gets eye z = −5.
  return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

Mat4 ProjectionMatrix(const CameraView& camera, float aspect) {
  if (camera.projection == Projection::Perspective) {
    return glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
  }
  const float h = camera.orthographicSize, w = h * aspect;
  return glm::ortho(-w, w, -h, h, camera.nearClip, camera.farClip);
}

// Rounds the edges, not the size, so viewports that share an edge meet without gap or overlap: on
// a target 101 wide, the halves become 0–51 and 51–101.
PixelRect ViewportPixels(const CameraView& camera, Vec2 targetSize) {
  const int x0 = static_cast<int>(std::lround(camera.viewport.x * targetSize.x));
  const int y0 = static_cast<int>(std::lround(camera.viewport.y * targetSize.y));
  const int x1 = static_cast<int>(std::lround((camera.viewport.x + camera.viewport.width) * targetSize.x));
  const int y1 = static_cast<int>(std::lround((camera.viewport.y + camera.viewport.height) * targetSize.y));
  return PixelRect{x0, y0, x1 - x0, y1 - y0}.Intersect(
      {0, 0, static_cast<int>(targetSize.x), static_cast<int>(targetSize.y)});
}

Vec3 WorldToScreenPoint(const CameraView& camera, Vec2 targetSize, const Vec3& world) {
  const Vec4 clip = ViewProjection(camera, targetSize) * Vec4(world, 1);
  const Vec2 ndc = Vec2(clip) / clip.w;
  const PixelRect vp = ViewportPixels(camera, targetSize);
  const Vec3 eye = Vec3(ViewMatrix(camera) * Vec4(world, 1));
  return {vp.x + (ndc.x * 0.5f + 0.5f) * vp.width, vp.y + (ndc.y * 0.5f + 0.5f) * vp.height, -eye.z};
}

Vec3 ScreenToWorldPoint(const CameraView& camera, Vec2 targetSize, const Vec3& screen) {
  const PixelRect vp = ViewportPixels(camera, targetSize);
  const Vec2 ndc((screen.x - vp.x) / std::max(vp.width, 1) * 2 - 1, (screen.y - vp.y) / std::max(vp.height, 1) * 2 - 1);
  const Vec4 world =
      glm::inverse(ViewProjection(camera, targetSize)) * Vec4(ndc, ScreenDepthToNdc(camera, targetSize, screen.z), 1);
  return Vec3(world) / world.w;
}

Ray ScreenPointToRay(const CameraView& camera, Vec2 targetSize, Vec2 screen) {
  const Vec3 nearPoint = ScreenToWorldPoint(camera, targetSize, Vec3(screen, camera.nearClip));
  const Vec3 farPoint = ScreenToWorldPoint(camera, targetSize, Vec3(screen, camera.farClip));
  // Taking the direction from two unprojected points serves both projections; the near and far
  // distances must differ, or a zero vector is normalised.
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

}  // namespace engine

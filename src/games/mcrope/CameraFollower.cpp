/*
 * Moves and zooms the camera in two independent steps per frame. Following has an approach phase
 * and a sticking phase, and a new target restarts the approach. Zooming eases from the size held
 * when it was requested and stops when its ticker runs out.
 */
#include "games/mcrope/CameraFollower.h"

#include "engine/anim/easing.h"
#include "engine/core/damping.h"
#include "engine/core/engine.h"

#include <algorithm>

namespace MCRopeGame {

void CameraFollower::Awake() {
  GameItem::Awake();
  // Only the depth is kept, so the camera ends up centred on the target in x and y.
  offset = {0, 0, transform().position().z};
  engine::Camera* camera = GetComponent<engine::Camera>();
  if (!camera) camera = engine::Camera::main();
  cameraFollower = engine::Ref<engine::Camera>(camera);
  if (camera) nextOrthoSize = camera->orthographicSize;
}

void CameraFollower::StartFollowing(engine::Transform* newTarget) {
  stickToTarget = false;
  target = engine::Ref<engine::Transform>(newTarget);
}

void CameraFollower::StartFollowingObject(const std::string& name) {
  engine::GameObject* found = engine::Engine::Current().FindGameObject(name);
  StartFollowing(found ? &found->transform() : nullptr);
}

void CameraFollower::SetNextOrthoSize(float size) {
  nextOrthoSize = size;
  ticker = 0;
  // The ease needs a fixed start, as the camera's own size changes during the zoom.
  if (cameraFollower) currentOrthoSize = cameraFollower->orthographicSize;
}

void CameraFollower::UpdateGame(float dt) {
  Follow(dt);
  Zoom(dt);
}

void CameraFollower::Follow(float dt) {
  if (!target) return;
  const engine::Vec3 own = transform().position();
  // The camera's position without its depth offset: from (3, 0, -10) with offset (0, 0, -10) this
  // is (3, 0, 0), comparable with the target.
  const engine::Vec3 p = own - offset;
  const engine::Vec3 goal = target->position();
  engine::Vec3 next;
  if (glm::distance(goal, p) > MAX_DISTANCE && !stickToTarget) {
    // The distance is above MAX_DISTANCE here, so normalize does not get a zero vector.
    next = own + speed * glm::normalize(goal - p);
  } else {
    stickToTarget = true;
    next = goal + offset;
  }
  transform().SetPosition(engine::SmoothDamp(own, next, velocity, dt, dt));
}

void CameraFollower::Zoom(float dt) {
  // At the start both sizes are equal, so nothing zooms until a different size is requested.
  if (!cameraFollower || nextOrthoSize == cameraFollower->orthographicSize || ticker >= timer) return;
  ticker = std::min(ticker + dt, timer);
  cameraFollower->orthographicSize = engine::EaseQuadInOut(currentOrthoSize, nextOrthoSize, ticker / timer);
}

}  // namespace MCRopeGame

#pragma once
// The level camera, moved and zoomed by scene events: StartFollowing
// glides it towards a target (first half a unit at a time, then, once
// within MAX_DISTANCE, onto the target for good), SetNextOrthoSize eases
// its orthographic size there over `timer` seconds.
#include <string>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "games/mcrope/GameItem.h"

namespace MCRopeGame {

class CameraFollower : public GameItem {
 public:
  static constexpr float speed = 0.5f;          // world units towards the target per approach step
  static constexpr float MAX_DISTANCE = 0.25f;  // world units: closer than this it sticks
  static constexpr float timer = 1.5f;          // seconds of a zoom

  engine::Ref<engine::Transform> target;
  engine::Vec3 offset{0};
  engine::Ref<engine::Camera> cameraFollower;
  float nextOrthoSize = 0, ticker = 0, currentOrthoSize = 0;
  engine::Vec3 velocity{0};  // the smoothing's state, kept between frames
  bool stickToTarget = false;

  void Awake() override;
  void StartFollowing(engine::Transform* newTarget);
  // For scene events, which pass the target object by name.
  void StartFollowingObject(const std::string& name);
  void SetNextOrthoSize(float size);
  void UpdateGame(float dt) override;

 private:
  void Follow(float dt);
  void Zoom(float dt);
};

}  // namespace MCRopeGame

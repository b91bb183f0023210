#pragma once
// A car: holds the path drawn for it, drives it one point per frame once
// every car has a path, parks on its own spot's "Goal" trigger, and is blown
// away by an obstacle (layer "Collider") or by a spot that is not its own.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/physics3d/rigidbody.h"
#include "games/carpath/GameItem.h"

namespace CarPathGame {

class Car : public GameItem {
 public:
  enum class STATE : int32_t { NONE = 0, IDLE = 1, RUN = 2, DIE = 3 };

  static constexpr const char* GOAL_TAG = "Goal";
  static constexpr float maxDistance = 0.1f;  // largest step between two path points, world units

  // --- scene settings ---
  engine::Color pathColor{0, 0, 1, 1};
  float crashForce = 100;
  engine::Ref<engine::Animator> animator;  // may be absent: triggers "idle", "run", "die"
  std::string goalName;                    // the name of this car's own spot
  engine::Ref<engine::Rigidbody> rigBody;

  // --- state ---
  std::vector<engine::Vec3> Path;  // world points to drive through
  bool hitGoal = false;
  int colliderLayer = -1;
  int pointIndex = 0;
  STATE state = STATE::NONE;

  bool HasPath() const { return !Path.empty(); }
  bool HitGoal() const { return hitGoal; }

  // On creation: the "Collider" layer, and IDLE.
  void Awake() override;

  // Adds `point` at the car's height, with points in between so that no
  // two are more than maxDistance apart.
  void AddPoint(engine::Vec3 point);
  void ResetPath();
  // One driving step; true when the car is done (parked, blown away, or
  // at the end of its path).
  bool Run(float dt);
  void SetState(STATE newState);
  // Blows the car away along `direction` (times crashForce, one physics step).
  void TriggerDeadForce(const engine::Vec3& direction);

  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace CarPathGame

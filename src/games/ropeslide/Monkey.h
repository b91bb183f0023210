#pragma once
// A monkey that slides down the finished rope, leg by leg at `speed`.
// It carries a kinematic 2D body and a trigger collider: touching anything
// on the "Collider" layer (a saw) while sliding knocks it off: the body
// turns dynamic, is pushed away from what it touched and falls.
#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/ropeslide/GameItem.h"

namespace RopeSlide {

class Monkey : public GameItem {
 public:
  static constexpr float force = 100;  // push per world unit of separation when knocked off

  // --- scene settings ---
  engine::Ref<engine::Animator> animator;  // triggers "action", "victory"; speed 0 when knocked off
  engine::Ref<engine::SpriteRenderer> display;
  engine::Ref<engine::Rigidbody2D> rig2D;  // on this object when not set
  float speed = 4;                         // world units per second

  // --- state ---
  std::vector<engine::Vec3> positions;  // the rope it rides
  bool isActive = false;
  int nextPosIndex = 0;
  int layerCollider = -1;
  std::function<void(Monkey&)> OnReachTargetPosition;  // set by the game
  engine::Vec3 direction{0}, oldPos{0}, nextPos{0}, offsetPos{0};
  float distance = 0;

  void Awake() override;
  // Starts down `rope` from its first point.
  void StartMovingTo(const std::vector<engine::Vec3>& rope);
  // Takes the next leg, or arrives after the last one.
  void NextPosition();
  // Slides `dt` seconds along the current leg; the part of a step past the
  // leg's end is dropped (the next leg starts at its own first point).
  void UpdatePosition(float dt);

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Trigger(const char* name);
};

}  // namespace RopeSlide

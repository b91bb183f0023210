#pragma once
// A loose piece of nail to trim: when a collider on the "Character" layer
// (the cutter's trigger) enters its trigger, it counts as cut, plays a
// collect sound and a selection pulse, and drops towards the drop position
// with a quadratic ease-out over 0.5 s, then hides.
#include <memory>

#include "engine/render/material.h"
#include "games/manicure/GameItem.h"

namespace ManicureGame {

class NailPart : public GameItem {
 public:
  static constexpr float MAX_DISTANCE = 0.5f;
  static constexpr float DROP_TIME = 0.5f;  // seconds of the drop

  bool isDone = false;
  engine::Vec3 destination{0}, startPos{0};  // world points
  int characterLayer = -1;
  float ticker = DROP_TIME;

  void Awake() override;
  // Ready to be cut; `material` goes on its mesh display when it has one.
  void Init(const engine::Vec3& dropPosition, const std::shared_ptr<engine::Material>& material);
  void OnTriggerEnter(engine::Collider& other) override;
  void UpdateGame(float dt) override;
  bool IsHit() const { return isDone; }
};

}  // namespace ManicureGame

#pragma once
// Plays a particle effect and reports, once, when it and its children have died out.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"

class ParticleSystemLifeCheck : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> pSystem;  // on the same object, found on creation
  std::function<void(engine::GameObject&)> ItemStoppedCallback;
  bool shouldCheckAlive = false;

  void Awake() override { pSystem = engine::Ref<engine::ParticleSystem>(GetComponent<engine::ParticleSystem>()); }
  void Play();
  void Update() override;
};

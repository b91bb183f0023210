#pragma once
// A pool of particle bursts: each burst is played at a place and goes back
// to the pool by itself once its particles have died out. The burst
// template carries a ParticleSystemLifeCheck. Owned by the game that made it;
// a burst still playing when the pool is gone simply stays idle.
#include <memory>

#include "appcore/SceneObjectPool.h"
#include "engine/core/math.h"
#include "engine/scene/resources.h"

class FXPool {
 public:
  // `size` idle bursts from `burstTemplate` under `parent`.
  FXPool(const engine::Template& burstTemplate, int size, engine::Transform* parent);

  // Plays a burst at a world position (nothing when the template has no life check).
  void PlayAt(const engine::Vec3& position);

 private:
  std::shared_ptr<Lumetta::Utilities::SceneObjectPool> pool_;
};

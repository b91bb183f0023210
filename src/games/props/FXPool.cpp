/*
 * Bursts are borrowed from a pool, placed and started, then handed back by a callback that their
 * life check fires.
 */
#include "games/props/FXPool.h"

#include "games/props/ParticleSystemLifeCheck.h"

FXPool::FXPool(const engine::Template& burstTemplate, int size, engine::Transform* parent)
    : pool_(std::make_shared<Lumetta::Utilities::SceneObjectPool>(burstTemplate, size, parent)) {}

void FXPool::PlayAt(const engine::Vec3& position) {
  ParticleSystemLifeCheck* fx = pool_->Get<ParticleSystemLifeCheck>();
  if (!fx) return;
  // The callback holds the pool weakly, so a burst that ends after the pool is gone finds no owner
  // and returns nowhere.
  fx->ItemStoppedCallback = [pool =
                                 std::weak_ptr<Lumetta::Utilities::SceneObjectPool>(pool_)](engine::GameObject& done) {
    if (auto owner = pool.lock()) owner->Deactive(&done);
  };
  fx->transform().SetPosition(position);
  fx->gameObject().SetActive(true);
  fx->Play();
}

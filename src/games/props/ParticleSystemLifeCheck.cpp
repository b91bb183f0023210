/*
 * After Play, Update polls the effect each frame and reports its end, or reports on the next
 * Update when there is no particle system.
 */
#include "games/props/ParticleSystemLifeCheck.h"

void ParticleSystemLifeCheck::Play() {
  if (pSystem) pSystem->Play();
  shouldCheckAlive = true;
}

void ParticleSystemLifeCheck::Update() {
  if (!shouldCheckAlive || (pSystem && pSystem->IsAlive(true))) return;
  shouldCheckAlive = false;
  // Moved out before the call, so the callback can set a new one for the next play without it
  // being wiped.
  auto callback = std::move(ItemStoppedCallback);
  ItemStoppedCallback = nullptr;
  if (callback) callback(gameObject());
}

/*
 * Simulates a particle system on the CPU. Update passes the frame time to Simulate, which ages and
 * moves the living particles, removes the expired ones and then emits new ones from the rate and
 * the bursts through EmitOne. Two flags drive it: emitting_ says whether new particles are made,
 * and playing_ stays set until the last particle has died after emission ends.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/type_registry.h"

namespace engine {

static constexpr float kGravity = -9.81f;

void ParticleSystem::Awake() {
  random_.Seed(seed);
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  // Only a system that has fully finished starts its cycle afresh; one stopped with particles
  // still alive carries on from its current time.
  if (!playing_) {
    time_ = 0;
    nextBurst_ = 0;
    emitCarry_ = 0;
  }
  playing_ = emitting_ = true;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the limit new particles are silently dropped; living ones are not replaced.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  Vec3 dir{0, 0, 1};
  Vec3 offset{0, 0, 0};
  const float turn = random_.Range(0.0f, 6.2831853f);
  switch (shape) {
    case ParticleShape::Point: break;
    case ParticleShape::Circle: {
      // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
      // radius, which encloses a quarter of the disc.
      const float r = shapeRadius * std::sqrt(random_.Value());
      offset = {std::cos(turn) * r, std::sin(turn) * r, 0};
      dir = glm::length(offset) > 0 ? glm::normalize(offset) : Vec3(1, 0, 0);
      break;
    }
    case ParticleShape::Cone: {
      // shapeAngle is measured from the axis to the cone's side. At 45 degrees a draw of 0.25
      // gives a spread of 0.5, about 27 degrees off the axis.
      const float spread = std::tan(glm::radians(shapeAngle)) * std::sqrt(random_.Value());
      dir = glm::normalize(Vec3(std::cos(turn) * spread, std::sin(turn) * spread, 1));
      offset = Vec3(std::cos(turn), std::sin(turn), 0) * shapeRadius * std::sqrt(random_.Value());
      break;
    }
    case ParticleShape::Sphere: {
      const float z = random_.Range(-1.0f, 1.0f);
      const float s = std::sqrt(std::max(0.0f, 1 - z * z));
      dir = {std::cos(turn) * s, std::sin(turn) * s, z};
      // The cube root does the same for volume: a draw of 0.125 lands at half the radius.
      offset = dir * shapeRadius * std::cbrt(random_.Value());
      break;
    }
  }
  if (simulationSpace == SimulationSpace::World) {
    p.position = transform().TransformPoint(offset);
    dir = transform().TransformDirection(dir);
  } else {
    p.position = offset;
  }
  p.velocity = dir * startSpeed;
  // The minimum keeps Simulate from dividing by zero.
  p.lifetime = std::max(startLifetime, 1e-3f);
  p.size = startSize;
  p.color = startColor;
  particles_.push_back(p);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  // Age and move what lives; drop what has lived out.
  const Vec3 gravity{0, kGravity * gravityModifier, 0};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    const float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.color = Color::Lerp(startColor, endColor, life);
    // endSize is a factor on startSize: with startSize 2 and endSize 0.5, a particle halfway
    // through its life has size 1.5.
    p.size = startSize * (1 + (endSize - 1) * life);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!isEmitting()) {
    if (particles_.empty()) playing_ = false;
    return;
  }
  // Emission over time and bursts within this cycle.
  time_ += dt;
  // The fraction is carried over so that low rates still emit: at 10 per second and steps of
  // 0.0625 s, the first step gives 0.625 and no particle, the second 1.25 and one.
  emitCarry_ += rateOverTime * dt;
  const int fromRate = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(fromRate);
  Emit(fromRate);
  // Stops at the first burst not yet due, so bursts must be sorted by time.
  for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_) Emit(bursts[nextBurst_].count);
  if (time_ >= duration) {
    if (looping) {
      // Subtracting keeps the overshoot: 5.02 in a cycle of 5 continues at 0.02.
      time_ -= duration;
      nextBurst_ = 0;
    } else {
      emitting_ = false;
    }
  }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (isEmitting() || !particles_.empty()) return true;
  if (!withChildren) return false;
  std::vector<ParticleSystem*> all;
  gameObject().GetComponentsInChildren<ParticleSystem>(all, true);
  // Asking with false keeps each child from searching its own children again.
  return std::any_of(all.begin(), all.end(), [this](ParticleSystem* p) { return p != this && p->IsAlive(false); });
}

void RegisterParticleTypes() {
  RegisterStruct<ParticleBurst>("engine.ParticleBurst")
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count);
  RegisterComponent<ParticleSystem>("engine.ParticleSystem")
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("seed", &ParticleSystem::seed)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("texture", &ParticleSystem::texture)
      .Field("material", &ParticleSystem::material);
}

}  // namespace engine

/*
 * Runs particle systems inside an Engine and checks their state after a set number of frames:
 * burst and lifetime, steady emission, children, and repeatability. 60 frames make one second, as
 * the rate test spells out, so the frame counts stand for times.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/particles/particle_system.h"

using namespace engine;

TEST(Particles, BurstLivesItsLifetimeThenTheEffectIsDead) {
  Engine engine;
  GameObject* go = GameObject::Create("fx");
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->looping = false;
  ps->duration = 0.5f;
  ps->rateOverTime = 0;
  ps->bursts = {{0, 12}};
  ps->startLifetime = 1;
  go->SetActive(true);
  engine.Frame();
  EXPECT_EQ(ps->particleCount(), 12);
  EXPECT_TRUE(ps->IsAlive());
  // The 36 frames so far are 0.6 s, past the 0.5 s cycle but short of the 1 s lifetime; the next
  // 30 bring it to 1.1 s.
  engine.RunFrames(35);  // past the cycle: emission over, particles still alive
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(ps->particleCount(), 12);
  engine.RunFrames(30);  // past their 1 s lifetime
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST(Particles, RateEmitsSteadilyAndChildrenKeepTheParentAlive) {
  Engine engine;
  GameObject* parent = GameObject::Create("fx");
  auto* top = parent->AddComponent<ParticleSystem>();
  top->rateOverTime = 30;
  top->startLifetime = 10;
  engine.RunFrames(60);
  EXPECT_NEAR(top->particleCount(), 30, 1) << "30 per second for one second";
  top->Stop();
  top->Clear();
  EXPECT_FALSE(top->IsAlive(false));

  GameObject* child = GameObject::Create("spark");
  child->transform().SetParent(&parent->transform());
  auto* sub = child->AddComponent<ParticleSystem>();
  sub->startLifetime = 0.5f;
  engine.Frame();
  EXPECT_TRUE(top->IsAlive(true)) << "a child still emitting keeps the effect alive";
  EXPECT_FALSE(top->IsAlive(false));
  sub->Stop();
  // 40 frames are about 0.67 s, longer than the 0.5 s lifetime of the child's last particles.
  engine.RunFrames(40);
  EXPECT_FALSE(top->IsAlive(true));
}

TEST(Particles, SameSeedSameParticles) {
  std::vector<Vec3> runs[2];
  for (auto& positions : runs) {
    Engine engine;
    auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->gravityModifier = 1;
    ps->shape = ParticleShape::Sphere;
    engine.RunFrames(30);
    for (const Particle& p : ps->particles()) positions.push_back(p.position);
  }
  // Two empty runs would compare equal as well, so the first must hold particles.
  ASSERT_FALSE(runs[0].empty());
  EXPECT_EQ(runs[0], runs[1]);
}

#pragma once
// Particle effects: emission over time and in bursts, lifetime, speed,
// size and colour over life, gravity; play, stop, and whether the effect
// (with its children) still has anything alive. The renderer draws the
// live particles as sprites. Simulation runs in the frame update on scaled
// time, with a random source of its own so runs repeat.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

// Bursts fire once per cycle, in the order listed (list them by time).
struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 10;
};

enum class ParticleShape { Point, Circle, Cone, Sphere };
enum class SimulationSpace { Local, World };

struct Particle {
  Vec3 position{0, 0, 0};  // in the simulation space
  Vec3 velocity{0, 0, 0};  // units per second
  float age = 0, lifetime = 1;
  float size = 1;
  Color color;
};

class ParticleSystem final : public Component {
 public:
  // --- main ---
  float duration = 1;  // seconds per cycle
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 1;  // seconds
  float startSpeed = 2;     // units per second
  float startSize = 0.2f;   // world units
  Color startColor;
  float gravityModifier = 0;  // times the 3D gravity (0, -9.81, 0)
  int maxParticles = 200;
  SimulationSpace simulationSpace = SimulationSpace::World;
  uint64_t seed = 1;
  // --- emission ---
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  // --- shape ---
  ParticleShape shape = ParticleShape::Cone;
  float shapeAngle = 25;  // cone half-angle, degrees
  float shapeRadius = 0.1f;
  // --- over lifetime ---
  Color endColor{1, 1, 1, 0};  // colour at the end of life (blended from startColor)
  float endSize = 1;           // size factor at the end of life
  // --- look ---
  std::shared_ptr<Texture> texture;
  std::shared_ptr<Material> material;

  void Play();
  // Stops emitting; live particles finish their lives.
  void Stop();
  // Removes every live particle.
  void Clear();
  // Emits `count` particles now.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  // True while emitting or while particles live, here or (withChildren) in
  // any particle system below this object.
  bool IsAlive(bool withChildren = true) const;
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void Update() override;
  // Advances the simulation by `dt` seconds (Update calls it).
  void Simulate(float dt);

 private:
  void EmitOne();
  Random random_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;       // into the current cycle
  float emitCarry_ = 0;  // fractional particles owed by the rate
  size_t nextBurst_ = 0;
};

void RegisterParticleTypes();

}  // namespace engine

template <>
struct engine::EnumNames<engine::ParticleShape> {
  using S = engine::ParticleShape;
  static constexpr std::pair<const char*, S> values[] = {
      {"Point", S::Point}, {"Circle", S::Circle}, {"Cone", S::Cone}, {"Sphere", S::Sphere}};
};
template <>
struct engine::EnumNames<engine::SimulationSpace> {
  using S = engine::SimulationSpace;
  static constexpr std::pair<const char*, S> values[] = {{"Local", S::Local}, {"World", S::World}};
};

#pragma once
// A body of the 3D world. It moves its object (world position and
// rotation); colliders on the object and on its descendants (down to the
// next Rigidbody) are its shapes, a compound that moves as one. Its centre
// of mass and inertia come from those shapes, the mass spread by volume.
//
// Settings are plain fields (read from scene files); a change takes effect
// at the next physics step. Live state goes through the methods. Moving
// the transform teleports a dynamic body and makes a kinematic one travel
// there during the next step (pushing what it meets).
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsWorld;
struct Actor3D;

// Force: a force in newtons over the next step. Acceleration: an
// acceleration over the next step (mass ignored). Impulse: an instant
// impulse in newton-seconds. VelocityChange: an instant change of velocity
// (mass ignored). For torques read angular quantities (radians).
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Bit flags on world axes; combine with |.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezePosition = 14,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  // --- settings ---
  float mass = 1;             // kilograms
  float drag = 0;             // linear damping per second
  float angularDrag = 0.05f;  // angular damping per second
  bool useGravity = true;
  bool isKinematic = false;  // moved only by its transform; pushes, is not pushed
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // --- live state (world units, seconds, radians) ---
  Vec3 position() const;  // the object's position (the transform's between steps)
  Quat rotation() const;
  Vec3 worldCenterOfMass() const;
  Vec3 velocity() const;
  void SetVelocity(const Vec3& velocity);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(const Vec3& radiansPerSecond);
  // Dynamic bodies only; wakes the body.
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  // As moving the transform: a jump for a dynamic body, travel for a kinematic one.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  struct Settings {
    float mass, drag, angularDrag;
    bool useGravity, isKinematic;
    RigidbodyConstraints constraints;
    bool operator==(const Settings&) const = default;
  };
  Settings CurrentSettings() const { return {mass, drag, angularDrag, useGravity, isKinematic, constraints}; }
  // The Bullet body, brought up to date; nullptr outside a world.
  Actor3D* Live();

  PhysicsWorld* world_ = nullptr;  // set while the body is in a world
  std::unique_ptr<Actor3D> actor_;
  Settings applied_{};
  uint64_t syncedVersion_ = 0;   // transform version the body last matched
  Vec3 angularAcceleration_{0};  // torque in Acceleration mode, for the next step
};

}  // namespace engine

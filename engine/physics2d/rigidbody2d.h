#pragma once
// A body of the 2D world. It moves its object: the object's world x, y and
// its rotation about z are the body's position and angle (z is kept).
// Colliders on the object and on its descendants (down to the next
// Rigidbody2D) are its shapes.
//
// Settings are plain fields (read from scene files); a change takes effect
// at the next physics step. Live state (velocity, forces) goes through the
// methods. Moving the transform teleports a dynamic body and makes a
// kinematic one travel there during the next step (as MovePosition).
#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace engine {

class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Force: a force in newtons applied over the next step (mass matters).
// Impulse: an instant impulse in newton-seconds (mass matters).
// VelocityChange: an instant change of velocity (mass ignored).
enum class ForceMode2D { Force = 0, Impulse = 1, VelocityChange = 2 };

// Bit flags; combine with |.
enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody2D final : public Component {
 public:
  // --- settings ---
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1;             // kilograms, spread over the colliders' areas
  float drag = 0;             // linear damping per second
  float angularDrag = 0.05f;  // angular damping per second
  float gravityScale = 1;     // multiplies the world gravity
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
  bool simulated = true;  // false: no motion and no contacts at all

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }

  // --- live state (world units, seconds, degrees) ---
  // The body's position and angle: the transform's between steps.
  Vec2 position() const;
  float rotation() const;
  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  // Dynamic bodies only; wakes the body. VelocityChange ignores mass.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  // Torque in newton-metres about z (Impulse: newton-metre-seconds);
  // VelocityChange adds degrees per second.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Travels to `position` / turns to `degrees` during the next step, with
  // the velocity that gets there, pushing dynamic bodies on the way.
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  struct Settings {
    RigidbodyType2D bodyType;
    float mass, drag, angularDrag, gravityScale;
    RigidbodyConstraints2D constraints;
    bool simulated;
    bool operator==(const Settings&) const = default;
  };
  Settings CurrentSettings() const { return {bodyType, mass, drag, angularDrag, gravityScale, constraints, simulated}; }

  // The Box2D body, brought up to date; nullptr outside a world.
  b2Body* Live();

  PhysicsWorld2D* world_ = nullptr;  // set while the body is in a world
  b2Body* body_ = nullptr;
  Settings applied_{};
  uint64_t syncedVersion_ = 0;  // transform version the body last matched
  Vec2 writtenPosition_{0};     // pose last written to the transform
  float writtenAngle_ = 0;
  // MovePosition / MoveRotation (and kinematic transform moves) for the next step.
  bool hasTargetPosition_ = false;
  bool hasTargetAngle_ = false;
  Vec2 targetPosition_{0};
  float targetAngle_ = 0;  // radians
  Vec2 heldVelocity_{0};   // velocities to restore after a targeted step
  float heldAngularVelocity_ = 0;
  Vec2 stepStart_{0};  // position before the step, for frozen axes
};

}  // namespace engine

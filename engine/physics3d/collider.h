#pragma once
// Base of the 3D colliders. A collider belongs to the nearest Rigidbody on
// its object or an ancestor (it becomes a part of that body's compound);
// without one it is static and stays where its object is.
//
// Settings are plain fields; changes (and moves of the object relative to
// its body) take effect at the next physics step. Enabling and disabling
// the component adds and removes the shape. The object's scale scales the
// shape; the object's layer decides what it touches (engine/core/layers.h).
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct Actor3D;

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  // Overlaps others without pushing them, reported through OnTriggerEnter.
  bool isTrigger = false;

  // The body this collider is part of; nullptr while static or not in the world.
  Rigidbody* attachedRigidbody() const { return attached_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The shape at `scale` (the object's world scale), around the collider's
  // centre. `onBody`: it will be part of a body's compound, which takes
  // convex shapes only.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vec3& scale, bool onBody) = 0;
  // The shape's centre in the object's local space (unscaled).
  virtual Vec3 ShapeCenter() const { return Vec3(0); }
  // Whether the shape settings differ from those of the last CreateShape.
  virtual bool ShapeSettingsChanged() const = 0;
  // Remembers the current shape settings; called with each CreateShape.
  virtual void RememberShapeSettings() = 0;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;  // set while the collider is in a world
  Rigidbody* attached_ = nullptr;
  std::unique_ptr<Actor3D> actor_;  // the static object of a collider without a body
  std::unique_ptr<btCollisionShape> shape_;
  bool built_ = false;
  Vec3 builtScale_{0};
  bool builtConvex_ = false;
  Vec3 builtPosition_{0};  // shape centre and rotation in the body's frame
  Quat builtRotation_{1, 0, 0, 0};
  uint64_t syncedVersion_ = 0;  // transform version the static object last matched
};

}  // namespace engine

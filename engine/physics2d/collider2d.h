#pragma once
// Base of the 2D colliders: a shape on the object's x, y plane. A collider
// belongs to the nearest Rigidbody2D on its object or an ancestor; without
// one it is static and stays where its object is.
//
// Settings are plain fields; changes (and moves of the object relative to
// its body) take effect at the next physics step. Enabling and disabling
// the component adds and removes the shape. The object's scale scales the
// shape; the object's layer decides what it touches (engine/core/layers.h).
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics2d/physics_material2d.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  // Overlaps others without pushing them, reported through the trigger hooks.
  bool isTrigger = false;
  // Shape centre in the object's local units (before scaling).
  Vec2 offset{0, 0};
  // nullptr: friction 0.4, bounciness 0.
  std::shared_ptr<PhysicsMaterial2D> sharedMaterial;

  // The body this collider is part of, or nullptr while it is static or
  // not in the world.
  Rigidbody2D* attachedRigidbody() const { return attached_; }
  // Whether the world point (x, y) lies inside the shape (edges have no inside).
  bool OverlapPoint(Vec2 point) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Appends the shapes, laid out around the collider's centre and mapped
  // through `toBody` (offset, object scale and placement in the body's frame).
  virtual void CreateShapes(const glm::mat3& toBody, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;
  // Whether the shape settings differ from those of the last CreateShapes.
  virtual bool ShapeSettingsChanged() const = 0;
  // Remembers the current shape settings; called with each CreateShapes.
  virtual void RememberShapeSettings() = 0;

 private:
  friend class PhysicsWorld2D;
  friend struct ContactEvents2D;
  PhysicsWorld2D* world_ = nullptr;  // set while the collider is in a world
  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
  Rigidbody2D* attached_ = nullptr;
  glm::mat3 builtToBody_{1};
  bool builtTrigger_ = false;
  bool built_ = false;
  int builtLayer_ = 0;
  PhysicsMaterial2D builtMaterial_;
  uint64_t syncedVersion_ = 0;  // transform version the own static body last matched
};

}  // namespace engine

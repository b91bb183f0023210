#pragma once
// Position, rotation and scale of a scene object, and its place in the
// hierarchy. Every object has exactly one; it is its first component.
// A parent owns its children; their order is the sibling order.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Transform final : public Component {
 public:
  // --- local placement (relative to the parent) ---
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p);
  void SetLocalRotation(const Quat& q);
  void SetLocalScale(const Vec3& s);
  Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

  // --- world placement ---
  Vec3 position() const;
  void SetPosition(const Vec3& p);
  Quat rotation() const;
  void SetRotation(const Quat& q);
  Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  // World scale, ignoring any skew from rotated, non-uniformly scaled parents.
  Vec3 lossyScale() const;
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  void Translate(const Vec3& delta) { SetPosition(position() + delta); }
  // Turns so that forward points at `target` (world) with `worldUp` as up.
  void LookAt(const Vec3& target, const Vec3& worldUp = {0, 1, 0});

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(const Vec3& world) const;

  // --- hierarchy ---
  Transform* parent() const { return parent_; }
  // Moves under `parent` (nullptr: to the scene root). With worldPositionStays
  // the world placement is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // Finds a descendant by a "/"-separated path of names ("Arm/Hand").
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root();

  // Incremented on every change of this transform or an ancestor; lets
  // physics and renderers notice a move without polling matrices.
  uint64_t version() const;

 private:
  friend class GameObject;
  void MarkDirty();
  void MarkWorldDirty();
  void DetachFromParentList();

  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_{1.0f};
  mutable bool worldDirty_ = true;
  uint64_t localVersion_ = 0;
};

}  // namespace engine

/*
 * Keeps each object's local placement and derives its world placement from the parent chain. The
 * local setters store a value, stamp a new version and mark the subtree dirty; the world matrix is
 * rebuilt only when read, ancestors first. World setters convert into the parent's space and then
 * go through the local ones. Hierarchy changes edit either the parent's child list or, for a root,
 * the scene's root list.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

// One counter serves all transforms, so a new stamp exceeds every older one. With a child at 7 and
// its parent at 3, moving the parent stamps 8 and the child's version() goes from 7 to 8; separate
// counters would give the parent 4 and hide the move.
static uint64_t g_transformVersion = 0;

void Transform::MarkDirty() {
  // Stamped even when the matrix is already dirty, so a second change before any read still shows
  // in version().
  localVersion_ = ++g_transformVersion;
  MarkWorldDirty();
}

// Invariant: a dirty transform has only dirty descendants (reading a child's
// matrix cleans its ancestors first), so the walk stops at a dirty one.
void Transform::MarkWorldDirty() {
  if (worldDirty_) return;
  worldDirty_ = true;
  for (Transform* c : children_) c->MarkWorldDirty();
}

uint64_t Transform::version() const {
  uint64_t v = localVersion_;
  for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->localVersion_);
  return v;
}

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
  // The matrix conversion expects a unit quaternion; rounding errors from repeated products would
  // otherwise creep in as scaling.
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
  if (worldDirty_) {
    // Applies scale, then rotation, then translation: unrotated, with scale 2 and position
    // (5,0,0), the local point (1,0,0) lands at (7,0,0).
    Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

void Transform::SetPosition(const Vec3& p) {
  SetLocalPosition(parent_ ? Vec3(parent_->worldToLocalMatrix() * Vec4(p, 1)) : p);
}

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Solves parent * local = q for the local rotation.
void Transform::SetRotation(const Quat& q) { SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
  SetRotation(QuatLookRotation(target - position(), worldUp));
}

Vec3 Transform::TransformPoint(const Vec3& local) const { return Vec3(localToWorldMatrix() * Vec4(local, 1)); }

Vec3 Transform::InverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocalMatrix() * Vec4(world, 1)); }

Vec3 Transform::InverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

// Relies on parent_ still naming the old parent and leaves it set, so the caller must relink
// afterwards.
void Transform::DetachFromParentList() {
  if (parent_) {
    std::erase(parent_->children_, this);
  } else if (Scene* s = gameObject().scene()) {
    s->RemoveRoot(&gameObject());
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so this also rules out parenting to itself. A cycle
  // would make the walks up parent_ endless.
  assert(!(parent && parent->IsChildOf(this)) && "a transform cannot become its own descendant");
  // World values and the active state depend on the old parent chain, so they are taken before
  // relinking.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = gameObject().activeInHierarchy();

  DetachFromParentList();
  parent_ = parent;
  Scene* scene = parent ? parent->gameObject().scene() : gameObject().scene();
  if (parent) {
    parent->children_.push_back(this);
  } else if (scene) {
    scene->AddRoot(&gameObject());
  }
  gameObject().SetSceneRecursive(scene);
  if (worldPositionStays) {
    localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRot) : worldRot;
    // World scale 6 under a parent of scale 2 gives local scale 3.
    localScale_ = parent ? worldScale / parent->lossyScale() : worldScale;
  }
  worldDirty_ = false;  // force the walk: the new parent may be clean
  MarkDirty();
  gameObject().OnHierarchyActiveChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  if (Scene* s = gameObject().scene()) return s->RootIndex(&gameObject());
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    if (Scene* s = gameObject().scene()) s->MoveRoot(&gameObject(), index);
    return;
  }
  auto& list = parent_->children_;
  std::erase(list, this);
  // The index counts positions without this transform: moving A to 1 in A, B, C gives B, A, C.
  // Clamping lets SetAsLastSibling pass a huge index.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

// Descends one name per step and takes the first child that matches, without trying later siblings
// of the same name. A missing part gives nullptr.
Transform* Transform::Find(const std::string& path) const {
  const Transform* current = this;
  size_t start = 0;
  while (current && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->gameObject().name == part) {
        next = c;
        break;
      }
    current = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

}  // namespace engine

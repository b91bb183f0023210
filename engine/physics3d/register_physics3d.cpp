/*
 * Describes the 3D physics components to the type registry, so that scene files can create them by
 * name and fill their public fields. One entry point registers the body first, then the four
 * collider types through a shared helper that adds the field they have in common. Each call chains
 * on the builder the previous one returned.
 */
#include "engine/physics3d/register_physics3d.h"

#include "engine/core/type_registry.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"

namespace engine {

// Stands ahead of the registration below because a template specialization must be declared before
// the first use that would instantiate it. The combined flags have entries of their own:
// FreezePosition is 2 | 4 | 8 = 14. A mix such as FreezePositionX | FreezeRotationY (2 | 32 = 34)
// has no name here.
template <>
struct EnumNames<RigidbodyConstraints> {
  static constexpr std::pair<const char*, RigidbodyConstraints> values[] = {
      {"None", RigidbodyConstraints::None},
      {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
      {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
      {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
      {"FreezePosition", RigidbodyConstraints::FreezePosition},
      {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
      {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
      {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
      {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
      {"FreezeAll", RigidbodyConstraints::FreezeAll}};
};

// Returns the builder so the caller can append the fields of its own shape after the inherited
// trigger flag.
template <class T>
static TypeBuilder<T> RegisterCollider(const std::string& name) {
  return RegisterComponent<T>(name).Field("isTrigger", &Collider::isTrigger);
}

void RegisterPhysics3DTypes() {
  RegisterComponent<Rigidbody>("engine.Rigidbody")
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("constraints", &Rigidbody::constraints);
  RegisterCollider<BoxCollider>("engine.BoxCollider")
      .Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size);
  RegisterCollider<SphereCollider>("engine.SphereCollider")
      .Field("center", &SphereCollider::center)
      .Field("radius", &SphereCollider::radius);
  RegisterCollider<CapsuleCollider>("engine.CapsuleCollider")
      .Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
  RegisterCollider<MeshCollider>("engine.MeshCollider")
      .Field("sharedMesh", &MeshCollider::sharedMesh)
      .Field("convex", &MeshCollider::convex);
}

}  // namespace engine

/*
 * Binds the 2D physics components to the type registry by pairing each name with a member pointer.
 * The enum tables supply the spellings for the enum fields of Rigidbody2D, and a shared helper
 * registers the fields common to the colliders, then hands back the builder so that each collider
 * can chain its own.
 */
#include "engine/physics2d/register_physics2d.h"

#include "engine/core/type_registry.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/capsule_chain_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr std::pair<const char*, RigidbodyType2D> values[] = {{"Dynamic", RigidbodyType2D::Dynamic},
                                                                       {"Kinematic", RigidbodyType2D::Kinematic},
                                                                       {"Static", RigidbodyType2D::Static}};
};

// Combined flags have their own names where listed: FreezePosition is 1 | 2 = 3 and FreezeAll is 1
// | 2 | 4 = 7. Another mix, such as FreezePositionX | FreezeRotation = 5, matches no name here.
template <>
struct EnumNames<RigidbodyConstraints2D> {
  static constexpr std::pair<const char*, RigidbodyConstraints2D> values[] = {
      {"None", RigidbodyConstraints2D::None},
      {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
      {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
      {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
      {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
      {"FreezeAll", RigidbodyConstraints2D::FreezeAll}};
};

// The fields every 2D collider has.
template <class T>
static TypeBuilder<T> RegisterCollider2D(const std::string& name) {
  // The pointers are to members of the base class, so T must derive from Collider2D.
  return RegisterComponent<T>(name)
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("offset", &Collider2D::offset)
      .Field("sharedMaterial", &Collider2D::sharedMaterial);
}

void RegisterPhysics2DTypes() {
  RegisterPhysicsMaterial2DLoader();
  // These strings are what scene files refer to, so renaming one breaks the files that use it,
  // even if the C++ member keeps its name.
  RegisterComponent<Rigidbody2D>("engine.Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::bodyType)
      .Field("mass", &Rigidbody2D::mass)
      .Field("drag", &Rigidbody2D::drag)
      .Field("angularDrag", &Rigidbody2D::angularDrag)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("constraints", &Rigidbody2D::constraints)
      .Field("simulated", &Rigidbody2D::simulated);
  RegisterCollider2D<BoxCollider2D>("engine.BoxCollider2D").Field("size", &BoxCollider2D::size);
  RegisterCollider2D<CircleCollider2D>("engine.CircleCollider2D").Field("radius", &CircleCollider2D::radius);
  RegisterCollider2D<EdgeCollider2D>("engine.EdgeCollider2D").Field("points", &EdgeCollider2D::points);
  RegisterCollider2D<CapsuleChainCollider2D>("engine.CapsuleChainCollider2D")
      .Field("points", &CapsuleChainCollider2D::points)
      .Field("radius", &CapsuleChainCollider2D::radius);
}

}  // namespace engine

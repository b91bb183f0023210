// The query half of the 3D world: ray casts and the pointer raycaster.
#include "engine/core/game_object.h"
#include "engine/physics3d/bullet_math.h"
#include "engine/physics3d/bullet_world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"

namespace engine {

namespace {

// The nearest accepted hit. Bullet filters objects by the layers of any of
// their colliders; each collider's own layer and trigger flag decide here.
// The part index is a compound child for bodies and a triangle for static meshes.
struct NearestHit final : btCollisionWorld::RayResultCallback {
  uint32_t layerMask = 0;
  bool hitTriggers = true;
  Collider* collider = nullptr;
  Actor3D* actor = nullptr;
  btVector3 normal;
  int triangle = -1;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layerMask) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    Actor3D& hit = ActorOf(*r.m_collisionObject);
    const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = hit.ColliderAt(part);
    if (!c || !(layerMask >> (c->gameObject().layer & 31) & 1u) || (c->isTrigger && !hitTriggers))
      return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = c;
    actor = &hit;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    triangle = hit.body ? -1 : part;
    return r.m_hitFraction;
  }
};

}  // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                           uint32_t layerMask, QueryTriggerInteraction triggers) {
  const float length = std::min(maxDistance, Physics::kMaxRayDistance);
  if (glm::length(direction) <= 0 || length <= 0) return false;
  const Vec3 unit = glm::normalize(direction);
  NearestHit nearest;
  nearest.layerMask = layerMask;
  nearest.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                        (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
  bullet_->world.rayTest(ToBt(origin), ToBt(origin + unit * length), nearest);
  if (!nearest.collider) return false;
  hit = RaycastHit{};
  hit.collider = nearest.collider;
  hit.rigidbody = nearest.collider->attachedRigidbody();
  hit.distance = nearest.m_closestHitFraction * length;
  hit.point = origin + unit * hit.distance;
  hit.normal = ToVec3(nearest.normal.normalized());
  if (auto* mesh = dynamic_cast<MeshCollider*>(nearest.collider); mesh && nearest.triangle >= 0) {
    // Into the mesh's own space: the static object's frame, then its scale undone.
    const Vec3 scaled = ToVec3(nearest.actor->object->getWorldTransform().invXform(ToBt(hit.point)));
    const Vec3 scale = mesh->transform().lossyScale();
    if (scale.x != 0 && scale.y != 0 && scale.z != 0) {
      hit.triangleIndex = nearest.triangle;
      hit.textureCoord = mesh->TextureCoordAt(nearest.triangle, scaled / scale, &hit.barycentricCoordinate);
    }
  }
  return true;
}

bool PhysicsWorld::RaycastPointer(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                                  PointerHit& hit) {
  RaycastHit h;
  if (!Raycast(origin, direction, h, maxDistance, layerMask, QueryTriggerInteraction::Collide)) return false;
  hit = {h.collider, &h.collider->gameObject(), h.point, h.normal, h.distance};
  return true;
}

}  // namespace engine

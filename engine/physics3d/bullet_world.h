#pragma once
// The Bullet objects of a PhysicsWorld. Internal to the module.
#include <btBulletDynamicsCommon.h>

#include <functional>

#include "engine/physics3d/actor3d.h"
#include "engine/physics3d/physics_world.h"

namespace engine {

// Broad-phase pairs: the layers of some collider of each side must collide,
// and one side must move: a dynamic body, or a kinematic one meeting a trigger.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    const Actor3D& x = ActorOf(*static_cast<btCollisionObject*>(a->m_clientObject));
    const Actor3D& y = ActorOf(*static_cast<btCollisionObject*>(b->m_clientObject));
    return x.dynamic || y.dynamic || ((x.kinematic || y.kinematic) && (x.filter.hasTrigger || y.filter.hasTrigger));
  }
};

// A dynamics world that lets its owner edit the contacts of a step between
// collision detection and the solver.
class ContactWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  std::function<void()> afterCollisionDetection;
  void performDiscreteCollisionDetection() override {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    if (afterCollisionDetection) afterCollisionDetection();
  }
};

// Members in construction order; the world goes first when destroyed.
struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  PairFilter pairFilter;
  ContactWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine

#include "engine/physics2d/physics_world2d.h"

#include <box2d/box2d.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/relative_placement.h"
#include "engine/physics2d/box2d_math.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/contact_events2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

namespace {

// Box2D's recommended solver iterations per step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A dynamic body needs some mass; a smaller setting is raised to this.
constexpr float kMinMass = 1e-4f;

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// The 2D part of a 3D affine matrix: x, y of its x and y columns and of its translation.
glm::mat3 XYPart(const Mat4& m) {
  return glm::mat3(Vec3(m[0][0], m[0][1], 0), Vec3(m[1][0], m[1][1], 0), Vec3(m[3][0], m[3][1], 1));
}

// Where a collider's local x, y lie in its body's (unscaled) frame. From
// local placements only, so that the body moving does not change it by
// rounding and the shapes are not rebuilt every step.
glm::mat3 PlacementInBody(const Collider2D& c, const Rigidbody2D& rb) {
  return XYPart(glm::scale(Mat4(1), rb.transform().lossyScale()) * RelativeMatrix(c.transform(), rb.transform()));
}

glm::mat3 Translation(Vec2 offset) {
  glm::mat3 m(1);
  m[2] = Vec3(offset, 1);
  return m;
}

// The difference of two angles wrapped into (−π, π].
float AngleBetween(float from, float to) { return std::remainder(to - from, 2 * b2_pi); }

}  // namespace

// Layers decide which solid shapes collide. Triggers never make Box2D
// contacts: the overlap pass after each step finds them for every body type.
class PhysicsWorld2D::Filter final : public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (a->IsSensor() || b->IsSensor()) return false;
    return Layers::Collide(ColliderOf(*a).gameObject().layer, ColliderOf(*b).gameObject().layer);
  }
};

PhysicsWorld2D::PhysicsWorld2D()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), filter_(std::make_unique<Filter>()) {
  world_->SetContactFilter(filter_.get());
  layersVersion_ = Layers::Version();
  AddPointerRaycaster(this);
}

// The engine destroys its scenes (whose components leave the world) before its systems.
PhysicsWorld2D::~PhysicsWorld2D() { RemovePointerRaycaster(this); }

PhysicsWorld2D* PhysicsWorld2D::Find() {
  return Engine::HasCurrent() ? Engine::Current().GetSystem<PhysicsWorld2D>() : nullptr;
}

void PhysicsWorld2D::ReportMissing() {
  static bool reported = false;
  if (!reported) LogError("a 2D physics component found no PhysicsWorld2D: add one to the engine at start-up");
  reported = true;
}

Vec2 PhysicsWorld2D::gravity() const { return ToVec2(world_->GetGravity()); }
void PhysicsWorld2D::SetGravity(Vec2 gravity) { world_->SetGravity(ToB2(gravity)); }

// --- bodies and colliders entering and leaving ---

void PhysicsWorld2D::AddBody(Rigidbody2D& rb) {
  const Transform& t = rb.transform();
  b2BodyDef def;
  def.type = ToB2(rb.bodyType);
  def.position = ToB2(Vec2(t.position()));
  def.angle = AngleAboutZ(t.rotation());
  rb.body_ = world_->CreateBody(&def);
  rb.world_ = this;
  rb.syncedVersion_ = t.version();
  rb.writtenPosition_ = ToVec2(def.position);
  rb.writtenAngle_ = def.angle;
  ApplySettings(rb);
  bodies_.push_back(&rb);
  // Colliders below it that were static or on an outer body now belong to it.
  std::vector<Collider2D*> below;
  rb.gameObject().GetComponentsInChildren(below);
  RehomeColliders(below);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rb) {
  std::vector<Collider2D*> orphans;
  for (Collider2D* c : colliders_)
    if (c->attached_ == &rb) {
      DestroyFixtures(*c);
      orphans.push_back(c);
    }
  world_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  rb.world_ = nullptr;
  rb.hasTargetPosition_ = rb.hasTargetAngle_ = false;
  std::erase(bodies_, &rb);
  RehomeColliders(orphans);
}

void PhysicsWorld2D::AddCollider(Collider2D& c) {
  c.world_ = this;
  colliders_.push_back(&c);
  SyncCollider(c);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& c) {
  DestroyFixtures(c);
  if (c.ownBody_) world_->DestroyBody(c.ownBody_);
  c.ownBody_ = nullptr;
  c.world_ = nullptr;
  std::erase(colliders_, &c);
}

// Colliders whose body came or went find their place again, except those
// about to leave themselves (their object is being deactivated).
void PhysicsWorld2D::RehomeColliders(const std::vector<Collider2D*>& colliders) {
  for (Collider2D* c : colliders)
    if (c->world_ == this && c->isActiveAndEnabled()) SyncCollider(*c);
}

Rigidbody2D* PhysicsWorld2D::FindBody(const Collider2D& c) const {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    if (Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>(); rb && rb->world_ == this) return rb;
  return nullptr;
}

// --- reading settings and transforms ---

void PhysicsWorld2D::UpdateBody(Rigidbody2D& rb) {
  if (rb.CurrentSettings() != rb.applied_) ApplySettings(rb);
  for (Collider2D* c : colliders_)
    if (c->attached_ == &rb) SyncCollider(*c);
}

void PhysicsWorld2D::ApplySettings(Rigidbody2D& rb) {
  b2Body* b = rb.body_;
  b->SetType(ToB2(rb.bodyType));
  b->SetGravityScale(rb.gravityScale);
  b->SetLinearDamping(std::max(0.0f, rb.drag));
  b->SetAngularDamping(std::max(0.0f, rb.angularDrag));
  b->SetFixedRotation(HasConstraint(rb.constraints, RigidbodyConstraints2D::FreezeRotation));
  if (b->IsEnabled() != rb.simulated) b->SetEnabled(rb.simulated);
  rb.applied_ = rb.CurrentSettings();
  ApplyMass(rb);
}

// Box2D gives mass by area (density 1); the body's mass setting rescales it,
// keeping the centre of mass and the shape of the inertia.
void PhysicsWorld2D::ApplyMass(Rigidbody2D& rb) {
  b2Body* b = rb.body_;
  if (b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();
  b2MassData data;
  b->GetMassData(&data);
  const float mass = std::max(rb.mass, kMinMass);
  data.I *= mass / data.mass;
  data.mass = mass;
  b->SetMassData(&data);
}

void PhysicsWorld2D::SyncTransforms() {
  if (layersVersion_ != Layers::Version()) {
    for (Collider2D* c : colliders_)
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    layersVersion_ = Layers::Version();
  }
  for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
  for (Collider2D* c : colliders_) SyncCollider(*c);
}

void PhysicsWorld2D::SyncBody(Rigidbody2D& rb) {
  if (rb.CurrentSettings() != rb.applied_) ApplySettings(rb);
  const Transform& t = rb.transform();
  if (t.version() == rb.syncedVersion_) return;
  // The game moved the object: a dynamic body jumps there, a kinematic one travels.
  rb.syncedVersion_ = t.version();
  const Vec2 position(t.position());
  const float angle = AngleAboutZ(t.rotation());
  if (rb.bodyType == RigidbodyType2D::Kinematic) {
    rb.hasTargetPosition_ = rb.hasTargetAngle_ = true;
    rb.targetPosition_ = position;
    rb.targetAngle_ = angle;
  } else {
    rb.body_->SetTransform(ToB2(position), angle);
    rb.body_->SetAwake(true);
  }
}

void PhysicsWorld2D::SyncCollider(Collider2D& c) {
  Rigidbody2D* rb = FindBody(c);
  glm::mat3 toBody;
  b2Body* body;
  if (rb) {
    if (c.ownBody_) {
      DestroyFixtures(c);
      world_->DestroyBody(c.ownBody_);
      c.ownBody_ = nullptr;
    }
    body = rb->body_;
    toBody = PlacementInBody(c, *rb);
  } else {
    SyncOwnBody(c);
    body = c.ownBody_;
    toBody = XYPart(glm::scale(Mat4(1), c.transform().lossyScale()));
  }
  toBody = toBody * Translation(c.offset);
  const bool rebuild = !c.built_ || c.attached_ != rb || toBody != c.builtToBody_ || c.isTrigger != c.builtTrigger_ ||
                       c.ShapeSettingsChanged();
  if (rebuild) {
    DestroyFixtures(c);
    BuildFixtures(c, rb, *body, toBody);
  } else {
    RefreshFilterAndMaterial(c);
  }
}

// A collider without a body sits on a static body of its own at its object's place.
void PhysicsWorld2D::SyncOwnBody(Collider2D& c) {
  const Transform& t = c.transform();
  if (c.ownBody_ && t.version() == c.syncedVersion_) return;
  const b2Vec2 position = ToB2(Vec2(t.position()));
  const float angle = AngleAboutZ(t.rotation());
  if (c.ownBody_) {
    c.ownBody_->SetTransform(position, angle);
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = position;
    def.angle = angle;
    c.ownBody_ = world_->CreateBody(&def);
  }
  c.syncedVersion_ = t.version();
}

void PhysicsWorld2D::BuildFixtures(Collider2D& c, Rigidbody2D* rb, b2Body& body, const glm::mat3& toBody) {
  std::vector<std::unique_ptr<b2Shape>> shapes;
  c.CreateShapes(toBody, shapes);
  const PhysicsMaterial2D material = c.sharedMaterial ? *c.sharedMaterial : PhysicsMaterial2D{};
  for (const auto& shape : shapes) {
    b2FixtureDef def;
    def.shape = shape.get();
    def.density = c.isTrigger ? 0.0f : 1.0f;  // triggers do not move the centre of mass
    def.friction = material.friction;
    def.restitution = material.bounciness;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixtures_.push_back(body.CreateFixture(&def));
  }
  c.RememberShapeSettings();
  c.builtToBody_ = toBody;
  c.builtTrigger_ = c.isTrigger;
  c.builtLayer_ = c.gameObject().layer;
  c.builtMaterial_ = material;
  c.built_ = true;
  c.attached_ = rb;
  if (rb) ApplyMass(*rb);
}

void PhysicsWorld2D::DestroyFixtures(Collider2D& c) {
  for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
  c.fixtures_.clear();
  c.built_ = false;
  if (Rigidbody2D* rb = std::exchange(c.attached_, nullptr)) ApplyMass(*rb);
}

void PhysicsWorld2D::RefreshFilterAndMaterial(Collider2D& c) {
  if (c.gameObject().layer != c.builtLayer_) {
    c.builtLayer_ = c.gameObject().layer;
    for (b2Fixture* f : c.fixtures_) f->Refilter();
  }
  const PhysicsMaterial2D material = c.sharedMaterial ? *c.sharedMaterial : PhysicsMaterial2D{};
  if (material == c.builtMaterial_) return;
  c.builtMaterial_ = material;
  for (b2Fixture* f : c.fixtures_) {
    f->SetFriction(material.friction);
    f->SetRestitution(material.bounciness);
  }
  // Contacts keep the mix they were made with until told.
  if (c.fixtures_.empty()) return;
  for (b2ContactEdge* e = c.fixtures_.front()->GetBody()->GetContactList(); e; e = e->next) {
    e->contact->ResetFriction();
    e->contact->ResetRestitution();
  }
}

// --- stepping ---

void PhysicsWorld2D::FixedStep(float dt) {
  if (autoSimulation_) Step(dt);
}

void PhysicsWorld2D::Step(float dt) {
  if (dt <= 0) return;
  SyncTransforms();
  for (Rigidbody2D* rb : bodies_) PrepareStep(*rb, dt);
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  for (Rigidbody2D* rb : bodies_) FinishStep(*rb);
  FindTouchingPairs();
  FindTriggerOverlaps();
  SendContactEvents();
}

// Targets become the velocities that reach them in this step; frozen axes
// lose their velocity.
void PhysicsWorld2D::PrepareStep(Rigidbody2D& rb, float dt) {
  b2Body* b = rb.body_;
  rb.stepStart_ = ToVec2(b->GetPosition());
  if (rb.hasTargetPosition_ || rb.hasTargetAngle_) {
    rb.heldVelocity_ = ToVec2(b->GetLinearVelocity());
    rb.heldAngularVelocity_ = b->GetAngularVelocity();
  }
  if (rb.hasTargetPosition_) b->SetLinearVelocity(ToB2((rb.targetPosition_ - rb.stepStart_) / dt));
  if (rb.hasTargetAngle_) b->SetAngularVelocity(AngleBetween(b->GetAngle(), rb.targetAngle_) / dt);
  b2Vec2 v = b->GetLinearVelocity();
  if (HasConstraint(rb.constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
  if (HasConstraint(rb.constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
  b->SetLinearVelocity(v);
}

void PhysicsWorld2D::FinishStep(Rigidbody2D& rb) {
  b2Body* b = rb.body_;
  b2Vec2 position = b->GetPosition();
  float angle = b->GetAngle();
  if (rb.hasTargetPosition_) {
    position = ToB2(rb.targetPosition_);
    b->SetLinearVelocity(ToB2(rb.heldVelocity_));
  }
  if (rb.hasTargetAngle_) {
    angle = b->GetAngle() + AngleBetween(b->GetAngle(), rb.targetAngle_);
    b->SetAngularVelocity(rb.heldAngularVelocity_);
  }
  rb.hasTargetPosition_ = rb.hasTargetAngle_ = false;
  // The solver may still have nudged a frozen axis: put it back.
  if (HasConstraint(rb.constraints, RigidbodyConstraints2D::FreezePositionX)) position.x = rb.stepStart_.x;
  if (HasConstraint(rb.constraints, RigidbodyConstraints2D::FreezePositionY)) position.y = rb.stepStart_.y;
  if (position != b->GetPosition() || angle != b->GetAngle()) b->SetTransform(position, angle);
  WriteTransform(rb);
}

void PhysicsWorld2D::WriteTransform(Rigidbody2D& rb) {
  const Vec2 position = ToVec2(rb.body_->GetPosition());
  const float angle = rb.body_->GetAngle();
  if (position == rb.writtenPosition_ && angle == rb.writtenAngle_) return;
  Transform& t = rb.transform();
  Vec3 world = t.position();
  world.x = position.x;
  world.y = position.y;
  t.SetPosition(world);
  // Turn about z by what the body turned, keeping any tilt of the object.
  const Quat rotation = t.rotation();
  t.SetRotation(QuatAngleAxis(glm::degrees(AngleBetween(AngleAboutZ(rotation), angle)), {0, 0, 1}) * rotation);
  rb.writtenPosition_ = position;
  rb.writtenAngle_ = angle;
  rb.syncedVersion_ = t.version();
}

// --- contacts ---

void PhysicsWorld2D::FindTouchingPairs() {
  for (b2Contact* k = world_->GetContactList(); k; k = k->GetNext())
    if (k->IsTouching()) collisions_.Touch(ColliderOf(*k->GetFixtureA()), ColliderOf(*k->GetFixtureB()));
}

// Calls `visit` with every fixture proxy whose box overlaps `box`.
template <class Visit>
static void ForEachProxy(const b2BroadPhase& broadPhase, const b2AABB& box, Visit visit) {
  struct Callback {
    const b2BroadPhase& broadPhase;
    Visit& visit;
    bool QueryCallback(int32 proxyId) {
      visit(*static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId)));
      return true;
    }
  } callback{broadPhase, visit};
  broadPhase.Query(&callback, box);
}

// Triggers overlap what their layers allow, as long as one of the two is on
// a moving (dynamic or kinematic) body: exact shape tests on the candidates
// of the broad phase.
void PhysicsWorld2D::FindTriggerOverlaps() {
  const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
  for (Collider2D* trigger : colliders_) {
    if (!trigger->builtTrigger_) continue;
    for (b2Fixture* f : trigger->fixtures_) {
      b2Body* body = f->GetBody();
      if (!body->IsEnabled()) continue;
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
        ForEachProxy(broadPhase, f->GetAABB(child), [&](const b2FixtureProxy& candidate) {
          b2Fixture* o = candidate.fixture;
          b2Body* otherBody = o->GetBody();
          Collider2D& other = ColliderOf(*o);
          if (otherBody == body || !otherBody->IsEnabled()) return;
          if (body->GetType() == b2_staticBody && otherBody->GetType() == b2_staticBody) return;
          if (!Layers::Collide(trigger->gameObject().layer, other.gameObject().layer)) return;
          if (b2TestOverlap(f->GetShape(), child, o->GetShape(), candidate.childIndex, body->GetTransform(),
                            otherBody->GetTransform()))
            triggers_.Touch(*trigger, other);
        });
    }
  }
}

void PhysicsWorld2D::SendContactEvents() {
  ContactEvents2D::Pairs collisionsBegan, collisionsEnded, triggersBegan, triggersEnded;
  collisions_.EndStep(collisionsBegan, collisionsEnded);
  triggers_.EndStep(triggersBegan, triggersEnded);
  ContactEvents2D::Send(ContactEvents2D::Kind::CollisionEnter, collisionsBegan);
  ContactEvents2D::Send(ContactEvents2D::Kind::CollisionExit, collisionsEnded);
  ContactEvents2D::Send(ContactEvents2D::Kind::TriggerEnter, triggersBegan);
  ContactEvents2D::Send(ContactEvents2D::Kind::TriggerExit, triggersEnded);
}

// --- queries ---

bool PhysicsWorld2D::AcceptsQuery(b2Fixture& fixture, uint32_t layerMask) const {
  if (fixture.IsSensor() && !queriesHitTriggers_) return false;
  const int layer = ColliderOf(fixture).gameObject().layer;
  return fixture.GetBody()->IsEnabled() && layer >= 0 && layer < kLayerCount && (layerMask >> layer & 1u);
}

RaycastHit2D PhysicsWorld2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  RaycastHit2D hit;
  const float length = glm::length(direction);
  distance = std::min(distance, Physics2D::kMaxRayDistance);
  if (length <= 0 || distance <= 0) return hit;
  const Vec2 end = origin + direction / length * distance;
  struct Closest final : b2RayCastCallback {
    const PhysicsWorld2D* world;
    uint32_t mask;
    RaycastHit2D* hit;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      if (!world->AcceptsQuery(*f, mask)) return -1;  // ignore this one, go on
      Collider2D& c = ColliderOf(*f);
      *hit = {&c, c.attachedRigidbody(), ToVec2(point), ToVec2(normal), 0, fraction};
      return fraction;  // only nearer hits from now on
    }
  } closest;
  closest.world = this;
  closest.mask = layerMask;
  closest.hit = &hit;
  world_->RayCast(&closest, ToB2(origin), ToB2(end));
  hit.distance = hit.fraction * distance;
  return hit;
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
  struct First final : b2QueryCallback {
    const PhysicsWorld2D* world;
    uint32_t mask;
    b2Vec2 point;
    Collider2D* found = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      if (!world->AcceptsQuery(*f, mask) || !f->TestPoint(point)) return true;
      found = &ColliderOf(*f);
      return false;
    }
  } first;
  first.world = this;
  first.mask = layerMask;
  first.point = ToB2(point);
  b2AABB box;
  box.lowerBound = first.point - b2Vec2(b2_linearSlop, b2_linearSlop);
  box.upperBound = first.point + b2Vec2(b2_linearSlop, b2_linearSlop);
  world_->QueryAABB(&first, box);
  return first.found;
}

bool PhysicsWorld2D::RaycastPointer(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                                    PointerHit& hit) {
  if (std::abs(direction.z) < 1e-6f) return false;  // a ray in the plane meets no area
  bool found = false;
  for (Collider2D* c : colliders_) {
    if (c->fixtures_.empty() || !c->fixtures_.front()->GetBody()->IsEnabled()) continue;
    const int layer = c->gameObject().layer;
    if (layer < 0 || layer >= kLayerCount || !(layerMask >> layer & 1u)) continue;
    const float t = (c->transform().position().z - origin.z) / direction.z;
    if (t < 0 || t > maxDistance || (found && t >= hit.distance)) continue;
    const Vec3 point = origin + direction * t;
    if (!c->OverlapPoint(Vec2(point))) continue;
    hit = {c, &c->gameObject(), point, {0, 0, direction.z > 0 ? -1.0f : 1.0f}, t};
    found = true;
  }
  return found;
}

}  // namespace engine

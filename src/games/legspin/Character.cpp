/*
 * Turns a finished stroke into the two legs. UpdateMesh is the entry point: it lifts the climber,
 * rebuilds the shared mesh, refills the capsule pools and spins up the hub, in that order.
 * BeginGame must have made the pools first, or GenerateCollider returns and the legs get a mesh
 * but no capsules.
 */
#include "games/legspin/Character.h"

#include <cmath>

#include "engine/core/layers.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/physics.h"
#include "games/legspin/Game.h"
#include "games/legspin/Legs.h"
#include "input/MeshGenerator.h"

namespace LegSpinGame {

void Character::Awake() {
  GameItem::Awake();
  groundLayer = engine::LayerMask::NameToLayer("Collider");
}

void Character::BeginGame() {
  GameItem::BeginGame();
  if (colliderTemplate && leftLeg && rightLeg && !leftColliderPool) {
    leftColliderPool =
        std::make_unique<Lumetta::Utilities::SceneObjectPool>(*colliderTemplate, POOL_SIZE, &leftLeg->transform());
    rightColliderPool =
        std::make_unique<Lumetta::Utilities::SceneObjectPool>(*colliderTemplate, POOL_SIZE, &rightLeg->transform());
  }
  if (legs) legs->SetRotateSpeed(rotationSpeed);
}

void Character::UpdateMesh(const std::vector<engine::Vec3>& points) {
  if (game && game->HasEnd()) return;
  // False until one mesh has been built, so the first stroke is not preceded by a lift.
  if (isGameBegin) LiftAboveGround();
  MeshGenerator::Generate3DLine(points, mesh, legSize);
  GenerateCollider(points, legSize / 3);
  if (!mesh) return;
  if (leftLeg) leftLeg->sharedMesh = mesh;
  if (rightLeg) rightLeg->sharedMesh = mesh;
  isGameBegin = true;
  if (legs) legs->ForceRotate(true);
}

void Character::LiftAboveGround() {
  if (!legs) return;
  engine::RaycastHit hit;
  // An unknown layer stays −1; the mask is then 0, as shifting by a negative count is undefined.
  const uint32_t ground = groundLayer >= 0 ? 1u << groundLayer : 0;
  if (!engine::Physics::Raycast(legs->transform().position(), {0, -1, 0}, hit, MAX_Y, ground)) return;
  // Ground 0.5 below the hub gives a lift of 1.5; a hub already 2 above it stays put.
  const float lift = MAX_Y - hit.distance;
  if (lift > 0) transform().Translate(transform().up() * lift);
}

void Character::GenerateCollider(const std::vector<engine::Vec3>& points, float radius) {
  if (!leftColliderPool || !rightColliderPool) return;
  leftColliderPool->CleanUpObjects();
  rightColliderPool->CleanUpObjects();
  const size_t n = points.size();
  if (n < 2) return;
  engine::Vec3 reference = points[1] - points[0];
  size_t s = 0;
  // Each run takes a segment before testing its angle, so e moves past s and the loop ends. The
  // next run starts on this run's last point.
  while (s < n - 1) {
    size_t e = s;
    engine::Vec3 sum = points[s];
    engine::Vec3 direction;
    do {
      direction = points[e + 1] - points[e];
      sum += points[++e];
    } while (e < n - 1 && engine::AngleBetween(reference, direction) < CAPSULE_RUN_ANGLE);
    // sum starts with points[s], hence e − s + 1 points: from 2 to 4 there are 3.
    const engine::Vec3 centre = sum / static_cast<float>(e - s + 1);
    const engine::Vec3 chord = points[e] - points[s];
    const float degrees = glm::degrees(std::atan2(chord.y, chord.x));  // signed, from +x about +z
    PlaceCapsule(*leftColliderPool, centre, glm::length(chord), radius, degrees);
    PlaceCapsule(*rightColliderPool, centre, glm::length(chord), radius, degrees);
    reference = direction;
    s = e;
  }
}

void Character::PlaceCapsule(Lumetta::Utilities::SceneObjectPool& pool, const engine::Vec3& centre, float height,
                             float radius, float degrees) {
  engine::GameObject* go = pool.Get();
  go->transform().SetLocalPosition(centre);
  if (auto* capsule = go->GetComponent<engine::CapsuleCollider>()) {
    capsule->height = height;
    capsule->radius = radius;
  }
  go->SetActive(true);
  go->transform().SetLocalRotation(engine::QuatAngleAxis(degrees, {0, 0, 1}));
}

void Character::TriggerWin() {
  if (animator) animator->SetTrigger("win");
}

}  // namespace LegSpinGame

#pragma once
// The climber: its body animation, the two leg displays that show the same
// tube mesh, and the capsule chains that make the legs solid. The leg
// displays are children of the hub, so mesh and capsules spin with it; this
// object is the hub's non-spinning parent.
#include <memory>
#include <vector>

#include "appcore/SceneObjectPool.h"
#include "engine/anim/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "games/legspin/GameItem.h"

namespace LegSpinGame {

class Legs;

class Character : public GameItem {
 public:
  static constexpr float MAX_Y = 2;     // hub height above the ground after a redraw
  static constexpr int POOL_SIZE = 10;  // capsules made up front per leg
  // Runs of segments within this turn (degrees) share one capsule.
  static constexpr float CAPSULE_RUN_ANGLE = 5;

  // --- scene settings ---
  engine::Ref<engine::Animator> animator;  // receives "win"
  engine::Ref<engine::MeshFilter> leftLeg, rightLeg;
  engine::Ref<Legs> legs;
  float rotationSpeed = 1;                             // handed to the hub at begin
  float legSize = 0.15f;                               // tube diagonal; capsule radius legSize / 3
  std::shared_ptr<engine::Template> colliderTemplate;  // one capsule along its local x, layer "Character"

  // --- state ---
  std::unique_ptr<Lumetta::Utilities::SceneObjectPool> leftColliderPool, rightColliderPool;
  std::shared_ptr<engine::Mesh> mesh;
  bool isGameBegin = false;
  int groundLayer = -1;

  void Awake() override;
  void BeginGame() override;
  // Builds the legs from a finished stroke (local points of the drawing frame).
  void UpdateMesh(const std::vector<engine::Vec3>& points);
  // One capsule per run of nearly collinear segments, in each leg's pool.
  void GenerateCollider(const std::vector<engine::Vec3>& points, float radius);
  void TriggerWin();

 private:
  void LiftAboveGround();
  void PlaceCapsule(Lumetta::Utilities::SceneObjectPool& pool, const engine::Vec3& centre, float height, float radius,
                    float degrees);
};

}  // namespace LegSpinGame

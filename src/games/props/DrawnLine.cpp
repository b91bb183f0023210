/*
 * Turns a drawn stroke into a level object in two stages. BakedCopy instantiates the template and
 * gives it the stroke's look, then CreateGround or CreateSolid adds the matching 2D physics shape.
 * The copy stays inactive through both stages, and the caller that adds the shape must also
 * activate it.
 */
#include "games/props/DrawnLine.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/capsule_chain_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "input/Geometry.h"

namespace DrawnLine {

namespace {

// Reuses a component the template already carries, so a copy does not end up with a second one of
// the same type.
template <class T>
T* Ensure(engine::GameObject& go) {
  if (T* existing = go.GetComponent<T>()) return existing;
  return go.AddComponent<T>();
}

// The template's copy, inactive, showing the line as drawn now.
engine::GameObject* BakedCopy(const engine::Template& lineTemplate, engine::Transform& parent,
                              const engine::LineRenderer& line) {
  engine::GameObject* copy = lineTemplate.Instantiate(&parent);
  if (!copy) return nullptr;
  copy->SetActive(false);  // the body joins the world once its shape is set
  auto mesh = std::make_shared<engine::Mesh>();
  // Baking takes a snapshot into a mesh made for this copy alone, so later changes to the line
  // renderer do not alter the finished object.
  line.BakeMesh(*mesh);
  Ensure<engine::MeshFilter>(*copy)->sharedMesh = std::move(mesh);
  Ensure<engine::MeshRenderer>(*copy)->SetSharedMaterial(line.sharedMaterial);
  return copy;
}

}  // namespace

engine::GameObject* CreateGround(const engine::Template& lineTemplate, engine::Transform& parent,
                                 const engine::LineRenderer& line, const std::vector<engine::Vec3>& points,
                                 std::shared_ptr<engine::PhysicsMaterial2D> material) {
  engine::GameObject* copy = BakedCopy(lineTemplate, parent, line);
  if (!copy) return nullptr;
  auto* edge = copy->AddComponent<engine::EdgeCollider2D>();
  edge->points = Lumetta::Utils::ConvertToVector2Array(points);
  edge->sharedMaterial = std::move(material);
  // Comes after the points and the material, so the collider starts out complete.
  copy->SetActive(true);
  return copy;
}

engine::GameObject* CreateSolid(const engine::Template& lineTemplate, engine::Transform& parent,
                                const engine::LineRenderer& line, const std::vector<engine::Vec3>& points, float radius,
                                float mass) {
  engine::GameObject* copy = BakedCopy(lineTemplate, parent, line);
  if (!copy) return nullptr;
  auto* shape = copy->AddComponent<engine::CapsuleChainCollider2D>();
  shape->points = Lumetta::Utils::ConvertToVector2Array(points);
  shape->radius = radius;
  // The template may already have a body; then only its mass is replaced and its other settings
  // stay as authored.
  Ensure<engine::Rigidbody2D>(*copy)->mass = mass;
  copy->SetActive(true);
  return copy;
}

}  // namespace DrawnLine

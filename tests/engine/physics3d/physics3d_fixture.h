/*
 * Gives each test a fresh engine with its own physics world, and small builders that place objects
 * in it. Tests compose a scene from Object, Box, Ball and Ground, adjust the returned objects,
 * then run frames so that the world steps. Recorders attached through Record all write into the
 * one log_, so the lines of different objects stand in the order their hooks fired. Count then
 * checks how often an event came.
 */
#pragma once
// A headless engine with a 3D world stepping once per frame, the project's
// layers, and builders for the small scenes the tests use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/physics_world.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/sphere_collider.h"

// Records the 3D contact hooks as "receiver:Hook:other" lines.
class ContactRecorder3D : public engine::Component {
 public:
  std::vector<std::string>* log = nullptr;
  std::vector<engine::Collision> collisions;  // copies, read during the test body only
  void OnCollisionEnter(const engine::Collision& c) override {
    Add("CollisionEnter", c.gameObject->name);
    collisions.push_back(c);
  }
  void OnTriggerEnter(engine::Collider& other) override { Add("TriggerEnter", other.gameObject().name); }

 private:
  void Add(const char* hook, const std::string& other) {
    // Without a log the line is dropped, but OnCollisionEnter still keeps its copy in collisions.
    if (log) log->push_back(name() + ":" + hook + ":" + other);
  }
};

// A rectangle of size.x by size.y (world units) in the object's x, z plane,
// split into cells² × 2 triangles, UVs 0 … 1 across it, with y = slope · x.
inline std::shared_ptr<engine::Mesh> GroundMesh(engine::Vec2 size, int cells, float slope = 0) {
  auto mesh = std::make_shared<engine::Mesh>();
  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec2> uvs;
  for (int j = 0; j <= cells; ++j)
    for (int i = 0; i <= cells; ++i) {
      // The cast keeps the division in floats: with integers, 1 / 80 would be 0. cells must be at
      // least 1.
      const float u = static_cast<float>(i) / cells, v = static_cast<float>(j) / cells;
      const float x = (u - 0.5f) * size.x;
      vertices.push_back({x, slope * x, (v - 0.5f) * size.y});
      uvs.push_back({u, v});
    }
  std::vector<uint32_t> triangles;
  for (int j = 0; j < cells; ++j)
    for (int i = 0; i < cells; ++i) {
      // Rows hold cells + 1 vertices, so c lies one row further in z than a. With cells = 2, i =
      // 1, j = 0 the corners are 1, 2, 4, 5. Both triangles wind so that their edge cross product
      // points up, towards +y.
      const uint32_t a = j * (cells + 1) + i, b = a + 1, c = a + cells + 1, d = c + 1;
      triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
  mesh->SetVertices(std::move(vertices));
  mesh->SetUvs(std::move(uvs));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

class Physics3DTest : public ::testing::Test {
 protected:
  static engine::EngineSettings Settings() {
    engine::EngineSettings s;
    s.fps = 50;
    s.fixedDeltaTime = 0.02;  // one physics step per frame
    return s;
  }

  Physics3DTest() : engine_(Settings()) {
    // The engine owns the system; world_ only points at it and is valid while engine_ lives.
    world_ = engine_.AddSystem(std::make_unique<engine::PhysicsWorld>());
    engine::Layers::LoadSettings(DG_SOURCE_DIR "/content/ProjectSettings/layers.json");
  }
  // The layer table is static and outlives engine_, so the loaded names would otherwise reach
  // later tests in the same process.
  ~Physics3DTest() override { engine::Layers::ResetToDefaults(); }

  engine::GameObject* Object(const std::string& name, engine::Vec3 position, int layer = 0,
                             engine::Transform* parent = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // Parenting comes first, so position is an offset from the parent; without a parent it is the
    // world position.
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition(position);
    go->layer = layer;
    return go;
  }

  engine::GameObject* Box(const std::string& name, engine::Vec3 position, engine::Vec3 size, int layer = 0) {
    engine::GameObject* go = Object(name, position, layer);
    go->AddComponent<engine::BoxCollider>()->size = size;
    return go;
  }

  engine::GameObject* Ball(const std::string& name, engine::Vec3 position, float radius = 0.25f, int layer = 0) {
    engine::GameObject* go = Object(name, position, layer);
    go->AddComponent<engine::Rigidbody>();
    go->AddComponent<engine::SphereCollider>()->radius = radius;
    return go;
  }

  engine::GameObject* Ground(const std::string& name, std::shared_ptr<engine::Mesh> mesh, int layer = 0) {
    engine::GameObject* go = Object(name, {0, 0, 0}, layer);
    go->AddComponent<engine::MeshCollider>()->sharedMesh = std::move(mesh);
    return go;
  }

  ContactRecorder3D* Record(engine::GameObject* go) {
    auto* r = go->AddComponent<ContactRecorder3D>();
    r->log = &log_;
    return r;
  }

  // Matches whole lines, such as "Ball:CollisionEnter:Floor".
  int Count(const std::string& line) const { return static_cast<int>(std::count(log_.begin(), log_.end(), line)); }
  static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

  engine::Engine engine_;
  engine::PhysicsWorld* world_ = nullptr;
  std::vector<std::string> log_;
};

/*
 * Gives each 2D physics test its own engine and world, small scene builders and a log of contact
 * hooks. A test builds objects, attaches recorders with Record(), runs frames, and then compares
 * the lines. All recorders of a test write to the same log_, so the lines keep the order in which
 * hooks ran across objects. Layer settings are shared beyond the fixture, so the constructor loads
 * them and the destructor puts the defaults back.
 */
#pragma once
// A headless engine with a 2D world stepping once per frame, the project's
// layers, and builders for the small scenes the tests use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/rigidbody2d.h"

// Records the contact hooks as "receiver:Hook:other" lines.
struct ContactLog {
  std::vector<std::string> lines;
  int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
  // The lines as consecutive groups, each group in any order (the two sides
  // of one contact hear it in no promised order).
  bool IsInGroups(std::vector<std::vector<std::string>> groups) const {
    // at is the first line not yet matched. With groups {A, B} and {C}, the lines B, A, C pass,
    // while A, C, B fail because the first two lines sort to A, C.
    size_t at = 0;
    for (auto& group : groups) {
      // Checked before the copy below, which would otherwise read past the end of a short log.
      if (at + group.size() > lines.size()) return false;
      std::vector<std::string> got(lines.begin() + at, lines.begin() + at + group.size());
      std::sort(got.begin(), got.end());
      std::sort(group.begin(), group.end());
      if (got != group) return false;
      at += group.size();
    }
    // Lines left over after the last group are a failure too, so the groups must account for the
    // whole log.
    return at == lines.size();
  }
};

class ContactRecorder2D : public engine::Component {
 public:
  // May stay null: the recorder then writes no lines but still collects enters.
  ContactLog* log = nullptr;
  std::vector<engine::Collision2D> enters;  // copies, read during the test body only
  void OnCollisionEnter2D(const engine::Collision2D& c) override {
    Add("CollisionEnter", c.gameObject->name);
    enters.push_back(c);
  }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Add("CollisionExit", c.gameObject->name); }
  void OnTriggerEnter2D(engine::Collider2D& other) override { Add("TriggerEnter", other.gameObject().name); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Add("TriggerExit", other.gameObject().name); }

 private:
  void Add(const char* hook, const std::string& other) {
    if (log) log->lines.push_back(name() + ":" + hook + ":" + other);
  }
};

class Physics2DTest : public ::testing::Test {
 protected:
  static engine::EngineSettings Settings() {
    engine::EngineSettings s;
    // 50 frames per second make a frame 1/50 = 0.02 s long, the same as the fixed step below.
    // Change one without the other and frame counts in the tests no longer equal step counts.
    s.fps = 50;
    s.fixedDeltaTime = 0.02;  // one physics step per frame
    return s;
  }

  Physics2DTest() : engine_(Settings()) {
    // The engine takes ownership of the world; world_ is a plain pointer for use while engine_
    // lives.
    world_ = engine_.AddSystem(std::make_unique<engine::PhysicsWorld2D>());
    engine::Layers::LoadSettings(DG_SOURCE_DIR "/content/ProjectSettings/layers.json");
  }
  ~Physics2DTest() override { engine::Layers::ResetToDefaults(); }

  engine::GameObject* Object(const std::string& name, engine::Vec2 position, int layer = 0) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition({position, 0});
    go->layer = layer;
    return go;
  }

  // Returns the body so that a caller can adjust it in the same statement, as in
  // Body(crate)->gravityScale = 0.
  engine::Rigidbody2D* Body(engine::GameObject* go, engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
    auto* rb = go->AddComponent<engine::Rigidbody2D>();
    rb->bodyType = type;
    return rb;
  }

  engine::GameObject* Ball(const std::string& name, engine::Vec2 position, float radius = 0.25f, int layer = 0) {
    engine::GameObject* go = Object(name, position, layer);
    Body(go);
    go->AddComponent<engine::CircleCollider2D>()->radius = radius;
    return go;
  }

  // Adds no Rigidbody2D, so a box stays where it is put unless the test also calls Body() on it.
  engine::GameObject* Box(const std::string& name, engine::Vec2 position, engine::Vec2 size, int layer = 0) {
    engine::GameObject* go = Object(name, position, layer);
    go->AddComponent<engine::BoxCollider2D>()->size = size;
    return go;
  }

  engine::GameObject* Line(const std::string& name, std::vector<engine::Vec2> points, int layer = 0) {
    // The object sits at the origin, so the points passed in are world positions as well.
    engine::GameObject* go = Object(name, {0, 0}, layer);
    go->AddComponent<engine::EdgeCollider2D>()->points = std::move(points);
    return go;
  }

  ContactRecorder2D* Record(engine::GameObject* go) {
    auto* r = go->AddComponent<ContactRecorder2D>();
    r->log = &log_;
    return r;
  }

  // Gives -1 for a name that the loaded settings do not define.
  static int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

  engine::Engine engine_;
  engine::PhysicsWorld2D* world_ = nullptr;
  ContactLog log_;
};

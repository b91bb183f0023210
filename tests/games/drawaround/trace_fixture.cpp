/*
 * Assembles a small scene piece by piece and plays it with queued touches. Shapes, pen and
 * obstacles are built on inactive objects and activated once their fields are filled in, so
 * activation finds them complete. AddPen remembers the pen that BeginGame later hands to the game,
 * so it has to be called first. Hold and Release merely queue a touch; frames must be run
 * afterwards for the game to respond.
 */
#include "tests/games/drawaround/trace_fixture.h"

#include "engine/core/layers.h"
#include "engine/input/input.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/material.h"
#include "engine/render/shader_registry.h"
#include "engine/setup/engine_systems.h"

namespace drawaround_test {

namespace {
engine::EngineSettings Settings() {
  engine::EngineSettings s;
  s.virtualTime = true;
  // Keep in step with kFrameTime in the header, which states the same rate as 1/60 s.
  s.fps = 60;
  return s;
}

// Adds a child object with a mesh filter and a renderer, handing the filter back through the
// reference and the renderer as the result. No mesh is assigned here. Each call makes its own
// Material, so the layers do not share one.
engine::MeshRenderer* AddLayer(engine::GameObject& parent, const char* name, const char* shader,
                               engine::Ref<engine::MeshFilter>& filter) {
  engine::GameObject* layer = engine::GameObject::Create(name);
  layer->transform().SetParent(&parent.transform());
  filter = engine::Ref<engine::MeshFilter>(layer->AddComponent<engine::MeshFilter>());
  auto* renderer = layer->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>(engine::FindShader(shader)));
  return renderer;
}
}  // namespace

TraceFixture::TraceFixture() : engine_(Settings()) {
  // Has to precede AddPen and AddObstacle, which look up "Character" and "Collider" by name.
  engine::Layers::LoadSettings(DG_SOURCE_DIR "/content/ProjectSettings/layers.json");
  engine::Input::Get();
}

// The layer settings are static and outlive the fixture; without the reset they would carry over
// into later tests in the same process.
TraceFixture::~TraceFixture() { engine::Layers::ResetToDefaults(); }

// AddShape calls this before its setUp callback, so the callback can override anything set here.
void TraceFixture::SetUpShape(DrawShape& shape, const std::vector<engine::Vec2>& points, bool isLoop) {
  engine::GameObject& object = shape.gameObject();
  engine::GameObject* root = engine::GameObject::Create("Points");
  root->transform().SetParent(&object.transform());
  for (const engine::Vec2& p : points) {
    engine::GameObject* point = engine::GameObject::Create("P");
    point->transform().SetParent(&root->transform());
    // Placed in world space after parenting, so the points land where the caller asked.
    point->transform().SetPosition({p, 0});
  }
  shape.pointRoot = engine::Ref<engine::Transform>(&root->transform());
  shape.pointStartId = 0;
  // The end index is inclusive: four points give 0 to 3.
  shape.pointEndId = static_cast<int>(points.size()) - 1;
  shape.isLoop = isLoop;
  shape.meshRenderer = engine::Ref<engine::MeshRenderer>(AddLayer(object, "Drawn", "Unlit/Reveal", shape.meshFilter));
  shape.guideMeshRenderer =
      engine::Ref<engine::MeshRenderer>(AddLayer(object, "Guide", "Unlit/Window", shape.guideMeshFilter));
}

DrawPen& TraceFixture::AddPen(float drawSpeed, float moveSpeed) {
  engine::GameObject* object = engine::GameObject::Create("Pen");
  object->SetActive(false);
  object->layer = engine::LayerMask::NameToLayer("Character");
  // The pen carries the body for its contacts with obstacles, since AddObstacle adds none.
  object->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
  auto* collider = object->AddComponent<engine::CircleCollider2D>();
  collider->isTrigger = true;
  collider->radius = 0.15f;
  pen_ = object->AddComponent<DrawPen>();
  pen_->bodyCollider = engine::Ref<engine::Collider2D>(collider);
  pen_->drawSpeed = drawSpeed;
  pen_->moveSpeed = moveSpeed;
  object->SetActive(true);
  return *pen_;
}

engine::GameObject& TraceFixture::AddObstacle(engine::Vec2 center, engine::Vec2 size) {
  engine::GameObject* object = engine::GameObject::Create("Obstacle");
  object->SetActive(false);
  object->layer = engine::LayerMask::NameToLayer("Collider");
  object->transform().SetPosition({center, 0});
  auto* box = object->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = size;
  object->SetActive(true);
  return *object;
}

// Shapes, pen and draw list are filled in before the game begins. Calling this without AddPen
// passes a null pen.
Game& TraceFixture::BeginGame(const std::vector<DrawShape*>& shapes, std::vector<int> drawList) {
  engine::GameObject* object = engine::GameObject::Create("Game");
  Game* game = object->AddComponent<Game>();
  for (DrawShape* shape : shapes) game->shapes.emplace_back(shape);
  game->pen = engine::Ref<DrawPen>(pen_);
  game->drawList = std::move(drawList);
  game->BeginGame(false);
  return *game;
}

void TraceFixture::Hold() { engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Down, 0, {360, 100}}); }
void TraceFixture::Release() { engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Up, 0, {360, 100}}); }

}  // namespace drawaround_test

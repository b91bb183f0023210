/*
 * Starts a shipped level and lets tests draw in it by calling the game's pointer handlers
 * directly, with no input queue between. The constructor registers the types, loads the layers,
 * then loads and begins the scene; Lines, Block and Walker rely on those layers when they look
 * them up by name. Stroke combines Down, Drag and Up with frames between them.
 */
#include "tests/games/drawescape/escape_fixture.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/drawescape/RegisterDrawEscapeTypes.h"
#include "games/props/RegisterPropTypes.h"
#include "play/RegisterPlayTypes.h"

namespace drawescape_test {

namespace {
void RegisterTypes() {
  RegisterPropTypes();
  RegisterPlayTypes();
  RegisterDrawEscapeTypes();
}
}  // namespace

Level::Level(const std::string& scene) : level_(60, RegisterTypes) {
  engine::Layers::LoadSettings(level_test::PackageDir() + "/ProjectSettings/layers.json");
  game_ = &level_.LoadGame<DrawEscapseGame::Game>(scene);
  game_->BeginGame(false);
  // Runs one frame so that tests start from a game that has already updated once.
  level_.Frame();
}

void Level::Down(engine::Vec2 p) {
  engine::PointerEventData e = level_test::PointerAt(p);
  game_->OnPointerDown(&e);
}

void Level::Drag(engine::Vec2 p) {
  engine::PointerEventData e = level_test::PointerAt(p);
  game_->OnPointerDrag(&e);
}

void Level::Up(engine::Vec2 p) {
  engine::PointerEventData e = level_test::PointerAt(p);
  game_->OnPointerUp(&e);
}

// Needs at least one point. Three points give two drags and three frames, the last frame falling
// between the final drag and the release; a single point gives a press and release with no drag.
void Level::Stroke(const std::vector<engine::Vec2>& points) {
  Down(points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    Frame();
    Drag(points[i]);
  }
  Frame();
  Up(points.back());
}

std::vector<engine::GameObject*> Level::Lines() {
  std::vector<engine::GameObject*> lines;
  const int brush = engine::LayerMask::NameToLayer("canvasBrush");
  // Looks at direct children only and builds a new list per call, so call it again after drawing.
  for (engine::Transform* child : game_->transform().children())
    if (child->gameObject().layer == brush) lines.push_back(&child->gameObject());
  return lines;
}

engine::GameObject* Level::Block(float left, float right, float bottom, float top) {
  engine::GameObject* go = engine::GameObject::Create("TestBlock");
  go->layer = engine::LayerMask::NameToLayer("Collider");
  // Edges 1, 3, 0, 1 give centre (2, 0.5) and size (2, 1).
  go->transform().SetPosition({(left + right) / 2, (bottom + top) / 2, 0});
  go->AddComponent<engine::BoxCollider2D>()->size = {right - left, top - bottom};
  return go;
}

DrawEscapseGame::Character& Level::Walker(engine::Vec2 at) {
  engine::GameObject* go = engine::GameObject::Create("TestWalker");
  go->layer = engine::LayerMask::NameToLayer("Character");
  go->transform().SetPosition({at, 0});
  // Keeps the round collider from rolling the walker over.
  go->AddComponent<engine::Rigidbody2D>()->constraints = engine::RigidbodyConstraints2D::FreezeRotation;
  go->AddComponent<engine::CircleCollider2D>()->radius = 0.25f;
  auto* walker = go->AddComponent<DrawEscapseGame::Character>();
  game_->AddObject(walker);
  walker->SetState(DrawEscapseGame::Character::STATE::RUN);
  return *walker;
}

}  // namespace drawescape_test

/*
 * Gives rope tests a base class that wires a whole level and hands back its game. A test calls
 * Build, then drives the level through the returned game, DragThrough or the finger helpers, and
 * reads the results from the protected pointers. Build replaces those pointers but appends to the
 * monkey list. A test that builds a second level with monkeys must therefore clear the list,
 * besides destroying the old game and running a frame.
 */
#pragma once
// A small RopeSlide level built in code in a real engine with its 2D world:
// a game with rocks and monkeys as children, the handle, the end point, the
// platform and the rope's line. Rope editing goes through the game's world-
// point handlers; a held finger through the engine's input.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/input/input.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/shader_registry.h"
#include "engine/setup/engine_systems.h"
#include "games/ropeslide/Box.h"
#include "games/ropeslide/Game.h"
#include "games/ropeslide/Monkey.h"

namespace rope_test {

struct RockDef {
  engine::Vec2 centre;
  engine::Vec2 size;
};

class RopeLevel : public ::testing::Test {
 protected:
  // One physics step per frame at 60 frames per second, so tests can count time in frames: 600
  // frames are 10 s.
  static engine::EngineSettings Settings() {
    engine::EngineSettings s;
    s.fps = 60;
    s.fixedDeltaTime = 1.0 / 60;
    return s;
  }
  RopeLevel() : engine_(Settings()) {
    engine::Layers::LoadSettings(DG_SOURCE_DIR "/content/ProjectSettings/layers.json");
  }
  ~RopeLevel() override { engine::Layers::ResetToDefaults(); }

  // Builds the level: the handle at `start`, the end point at `end`.
  RopeSlide::Game& Build(engine::Vec2 start, engine::Vec2 end, const std::vector<RockDef>& rocks, int monkeys = 0,
                         int target = 5) {
    // These objects are not children of the game's root, so destroying the game does not remove
    // them.
    handle_ = engine::GameObject::Create("Handle");
    handle_->transform().SetPosition({start, 0});
    endPoint_ = engine::GameObject::Create("EndPoint");
    endPoint_->transform().SetPosition({end, 0});
    platform_ = engine::GameObject::Create("Platform");
    platform_->transform().SetPosition({end.x, end.y - 1, 0});
    line_ = engine::GameObject::Create("Rope")->AddComponent<engine::LineRenderer>();

    engine::GameObject* root = engine::GameObject::Create("Game");
    // The root stays inactive while references, rocks and monkeys are added, so the game wakes
    // with its level complete.
    root->SetActive(false);
    game_ = root->AddComponent<RopeSlide::Game>();
    game_->lineRenderer = engine::Ref<engine::LineRenderer>(line_);
    game_->startPoint = engine::Ref<engine::Transform>(&handle_->transform());
    game_->endPoint = engine::Ref<engine::Transform>(&endPoint_->transform());
    game_->endPlatformPostion = engine::Ref<engine::Transform>(&platform_->transform());
    game_->MaxTarget = target;
    for (const RockDef& r : rocks) {
      engine::GameObject* rock = engine::GameObject::Create("Rock");
      rock->transform().SetParent(&root->transform());
      rock->transform().SetPosition({r.centre, 0});
      auto* box = rock->AddComponent<RopeSlide::Box>();
      box->sizeX = r.size.x;
      box->sizeY = r.size.y;
    }
    for (int i = 0; i < monkeys; ++i) {
      engine::GameObject* go = engine::GameObject::Create("Monkey");
      go->layer = engine::LayerMask::NameToLayer("Character");
      go->transform().SetParent(&root->transform());
      go->transform().SetPosition({start, 0});
      // Kinematic bodies are not pulled down by gravity, so a rider stays where it is put until
      // its body is made dynamic.
      go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
      auto* collider = go->AddComponent<engine::CircleCollider2D>();
      collider->radius = 0.2f;
      // A trigger reports overlaps without pushing, so riders and obstacles do not shove each
      // other.
      collider->isTrigger = true;
      // Creation order is kept, and tests rely on index 0 being the first rider to leave.
      monkeys_.push_back(go->AddComponent<RopeSlide::Monkey>());
    }
    // Activation comes before BeginGame, so the game begins with its components and children
    // already active.
    root->SetActive(true);
    game_->BeginGame(false);
    return *game_;
  }

  // Drags the handle from where it is through `waypoints` in steps of 0.05.
  void DragThrough(const std::vector<engine::Vec2>& waypoints) {
    engine::Vec3 at = handle_->transform().position();
    for (engine::Vec2 w : waypoints) {
      const engine::Vec3 to{w, 0};
      // Rounded up so that no step exceeds 0.05: a distance of 0.12 gives 3 steps of 0.04. The
      // minimum of 1 avoids dividing by zero and still sends one drag when the waypoint equals the
      // current point.
      const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(at, to) / 0.05f)));
      for (int k = 1; k <= steps; ++k) game_->DragTo(at + (to - at) * (static_cast<float>(k) / steps));
      // The next leg starts at the requested waypoint, wherever the handle actually ended up.
      at = to;
    }
  }

  // Only queues the event, so a frame has to run before the game can see it. Down and Up share
  // touch id 0 and thus describe the same finger.
  void FingerDown() { engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Down, 0, {10, 10}}); }
  void FingerUp() { engine::Input::Get().QueueTouch({engine::RawTouchEvent::Kind::Up, 0, {10, 10}}); }

  engine::EngineWithSystems engine_;
  // Plain pointers that keep nothing alive. After a Destroy and a frame, do not use them until
  // Build has set them again.
  RopeSlide::Game* game_ = nullptr;
  engine::GameObject* handle_ = nullptr;
  engine::GameObject* endPoint_ = nullptr;
  engine::GameObject* platform_ = nullptr;
  engine::LineRenderer* line_ = nullptr;
  std::vector<RopeSlide::Monkey*> monkeys_;
};

}  // namespace rope_test

#pragma once
// The painter: spawns on a tile, slides to a destination tile with a
// quintic ease-in (0.075 s per world unit) and tells the game each time it
// has crossed one more whole unit, so the tile it passed gets painted.
// Animator triggers: "spawn", "start" (a slide begins), "end" (it stops),
// "finish" (the wall is done).
#include <memory>

#include "engine/anim/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/wallroller/GameItem.h"

namespace WallRollerGame {

class CharacterItem : public GameItem {
 public:
  static constexpr float MAX_RUN_TIME = 0.075f;  // seconds per world unit of a slide

  // --- scene settings ---
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> display;               // turned to look along the slide
  engine::Ref<engine::MeshRenderer> characterRenderer;  // its material takes the paint colour

  // --- state ---
  engine::Vec3 lastPosition{0};  // where the slide started
  engine::Vec3 destination{0};
  float RUN_TIME = 0;  // seconds of the current slide
  float ticker = 0;
  bool isRunning = false;
  bool isFinish = false;
  std::shared_ptr<engine::Material> material;  // this painter's own copy
  int jumpStep = 0;                            // whole units crossed in the current slide

  bool IsRunning() const { return isRunning; }
  bool IsFinish() const { return isFinish; }

  // Gives the renderer its own copy of its material (once).
  void BeginGame() override;
  void UpdateGame(float dt) override;

  void SetColor(const engine::Color& color);
  // Shows the painter standing at `position`; it is there, not sliding.
  void SpawnAt(const engine::Vec3& position);
  void Finish();
  // Starts a slide; nothing when `destination` is the current one.
  void MoveTo(const engine::Vec3& destination);

 private:
  void Trigger(const char* name);
};

}  // namespace WallRollerGame

#pragma once
// A shipped DrawEscape level in a fresh headless engine at 60 frames a
// second: the level scene loaded (with the project's layers) and its game
// begun, pointer events straight into the game's handlers, and builders
// for the small pieces of terrain and the walkers the rule tests add.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/drawescape/Character.h"
#include "games/drawescape/Game.h"
#include "tests/level_support/shipped_level.h"

namespace drawescape_test {

class Level {
 public:
  explicit Level(const std::string& scene);

  DrawEscapseGame::Game& game() { return *game_; }
  level_test::ShippedLevel& shipped() { return level_; }
  double now() { return level_.now(); }
  void Frame() { level_.Frame(); }
  void Run(double seconds) { level_.Run(seconds); }
  bool RunUntil(const std::function<bool()>& done, double seconds) { return level_.RunUntil(done, seconds); }

  void Down(engine::Vec2 p);
  void Drag(engine::Vec2 p);
  void Up(engine::Vec2 p);
  // Down at the first point, a drag per point after it, one frame each, up at the last.
  void Stroke(const std::vector<engine::Vec2>& points);

  // The finished lines the game made (its children on the "canvasBrush" layer).
  std::vector<engine::GameObject*> Lines();
  // A terrain box on the "Collider" layer, given by its edges.
  engine::GameObject* Block(float left, float right, float bottom, float top);
  // A walker standing at `at`, added to the game and running.
  DrawEscapseGame::Character& Walker(engine::Vec2 at);

 private:
  level_test::ShippedLevel level_;
  DrawEscapseGame::Game* game_ = nullptr;
};

}  // namespace drawescape_test

#pragma once
// A shipped CarPath level in a fresh headless engine with its 3D world:
// the scene loaded, its game begun, frames on the virtual clock at 60 per
// second, touches on the ground straight into the game's handlers, and a
// view camera that renders what the main camera shows into a CPU texture.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "games/carpath/Car.h"
#include "games/carpath/DrawCanvas.h"
#include "games/carpath/Game.h"
#include "tests/level_support/shipped_level.h"

namespace carpath_test {

using GameState = CarPathGame::Game::GameState;
using CarState = CarPathGame::Car::STATE;

class Level {
 public:
  explicit Level(const std::string& scene);

  CarPathGame::Game& game() { return *game_; }
  CarPathGame::Car& car(int index) { return *game_->cars.at(index); }
  level_test::ShippedLevel& shipped() { return level_; }

  void Frame() { level_.Frame(); }
  void Run(double seconds) { level_.Run(seconds); }
  bool RunUntil(const std::function<bool()>& done, double seconds) { return level_.RunUntil(done, seconds); }

  // Touches at ground points (x, z), hitting the touch area as the event system does.
  void Down(engine::Vec2 ground);
  void Drag(engine::Vec2 ground);
  void Up(engine::Vec2 ground);
  // Down at the first point, drags through the rest, up at the last.
  void Stroke(const std::vector<engine::Vec2>& points);

  // Painted canvas pixels (alpha > 0).
  int PaintedPixels() const;
  // What the main camera shows, rendered now (a CPU camera added on first use).
  const engine::Texture& View();

 private:
  level_test::ShippedLevel level_;
  CarPathGame::Game* game_ = nullptr;
  engine::Camera* view_ = nullptr;
};

}  // namespace carpath_test

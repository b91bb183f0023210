#pragma once
// A shipped Stencil level in a fresh headless engine: the scene loaded, its
// game begun, frames on the virtual clock at 60 per second, pointer events
// straight into the game's handlers, and a view camera that renders what
// the main camera shows into a CPU texture for pixel checks.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "games/stencil/Brush.h"
#include "games/stencil/DrawCanvas.h"
#include "games/stencil/Game.h"
#include "games/stencil/StencilMask.h"
#include "tests/level_support/shipped_level.h"

namespace stencil_test {

using State = StencilGame::Game::State;

class Level {
 public:
  explicit Level(const std::string& scene);

  StencilGame::Game& game() { return *game_; }
  StencilGame::Brush& brush() { return *game_->BrushModel; }
  StencilGame::DrawCanvas& canvas() { return *game_->drawCanvas; }
  level_test::ShippedLevel& shipped() { return level_; }

  void Frame() { level_.Frame(); }
  void Run(double seconds) { level_.Run(seconds); }
  bool RunUntil(const std::function<bool()>& done, double seconds) { return level_.RunUntil(done, seconds); }
  // Runs until the game is in `state` (at most 10 s); false on time-out.
  bool RunUntilState(State state);

  // Pointer events at world points of the picture plane.
  void Down(engine::Vec2 p);
  void Drag(engine::Vec2 p);
  void Up(engine::Vec2 p);
  void Enter(engine::Vec2 p);
  void Exit(engine::Vec2 p);
  // Holds the press at `p` until the brush has come down (0.15 s animation).
  void PressAndWait(engine::Vec2 p);
  // Drags through `points`, a frame after each, so the brush follows.
  void DragAlong(const std::vector<engine::Vec2>& points);
  // Zig-zag drags over the whole picture, a frame after each, until the
  // layer is done (the press must be held).
  void PaintWholePicture();

  // Canvas pixels painted in the current layer (alpha > 0).
  int CanvasPixels() const;
  // What the main camera shows, rendered now (on a CPU camera added on first use).
  const engine::Texture& View();

 private:
  level_test::ShippedLevel level_;
  StencilGame::Game* game_ = nullptr;
  engine::Camera* view_ = nullptr;
};

}  // namespace stencil_test

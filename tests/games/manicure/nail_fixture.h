#pragma once
// A shipped Manicure level in a fresh headless engine (virtual clock, 60
// frames per second) with the 3D world (nail ray casts, the cutter's
// trigger contacts); the game begun. Pointer events go straight into the
// game's handlers, at points of the current touch area.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/manicure/Game.h"
#include "tests/level_support/shipped_level.h"

namespace manicure_test {

using State = ManicureGame::Game::STATE;

class Nails {
 public:
  // Loads content/Scenes/`scene`.json; `beforeBegin` may change the game first.
  explicit Nails(const std::string& scene, const std::function<void(ManicureGame::Game&)>& beforeBegin = {});

  ManicureGame::Game& game() { return *game_; }
  void Frame() { level_.Frame(); }
  void Run(double seconds) { level_.Run(seconds); }
  bool RunUntil(State state, double seconds = 5) {
    return level_.RunUntil([this, state] { return game_->state == state; }, seconds);
  }
  // The first touch, then frames until the camera has reached the first visited nail.
  bool StartTrimming();

  // A press where the tool stands (the tool keeps its place at a press),
  // drags that move the tool through `toolPath` (touch-area x, y), one
  // frame each, and unless `hold` a release.
  void Stroke(const std::vector<engine::Vec2>& toolPath, bool hold = false);
  void Release(engine::Vec2 at);
  // A sweep along the nail's free edge, where its loose parts lie.
  std::vector<engine::Vec2> EdgeSweep(float x0 = -0.28f, float x1 = 0.28f) const;

 private:
  engine::PointerEventData At(engine::Vec2 local) const;
  level_test::ShippedLevel level_;
  ManicureGame::Game* game_ = nullptr;
};

}  // namespace manicure_test

#pragma once
// A small house built in code for the rule tests: four walls of tiles laid
// out as rows of characters (top row first; "." paintable, "S" the start,
// any other letter a decoration), a painter, a main camera, the game begun,
// frames on the virtual clock at 60 per second.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/setup/engine_systems.h"
#include "games/wallroller/CharacterItem.h"
#include "games/wallroller/Game.h"
#include "games/wallroller/WallItem.h"

namespace wallroller_test {

using WallRollerGame::GESTURE;
using State = WallRollerGame::Game::STATE;

class House {
 public:
  // `walls` holds one to four layouts; missing walls repeat the last.
  explicit House(std::vector<std::vector<std::string>> walls);

  WallRollerGame::Game& game() { return *game_; }
  WallRollerGame::CharacterItem& painter() { return *painter_; }
  engine::Transform& camera() { return *camera_; }
  double now() { return engine_.time().unscaledTime; }
  void Frame() { engine_.Frame(); }
  bool RunUntil(State state, double seconds = 10);
  // Runs frames until the painter has stopped and the game waits for a swipe.
  bool Settle(double seconds = 10) { return RunUntil(State::CHECK_GESTURE, seconds); }
  // The painted tiles of the current wall, by index.
  std::set<int> Painted() const;
  // A press at `from` and a drag to `to` (world points), as the drawing area sends them.
  void Swipe(engine::Vec3 from, engine::Vec3 to, int pointerId = 0);

 private:
  engine::EngineWithSystems engine_;
  WallRollerGame::Game* game_ = nullptr;
  WallRollerGame::CharacterItem* painter_ = nullptr;
  engine::Transform* camera_ = nullptr;
};

}  // namespace wallroller_test

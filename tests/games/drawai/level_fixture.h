#pragma once
// A shipped DrawAI level in a fresh headless engine: the package's sound
// system, the level scene loaded and its game begun with a dialog action
// that records what the game says, frames run on the virtual clock.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "games/drawai/Game.h"
#include "tests/level_support/shipped_level.h"

namespace drawai_test {

using level_test::PackageDir;

class Level {
 public:
  explicit Level(const std::string& scene);

  DrawAI::Game& game() { return *game_; }
  SoundSystem* sound() { return level_.sound(); }
  double now() { return level_.now(); }
  // Texts the game showed through its dialog action, in order.
  const std::vector<std::string>& said() const { return said_; }
  // Number of answers the classifier gave.
  int predictions() const { return predictions_; }

  void Frame() { level_.Frame(); }
  void Run(double seconds) { level_.Run(seconds); }
  bool RunUntil(const std::function<bool()>& done, double seconds) { return level_.RunUntil(done, seconds); }
  void PlayBot(const std::string& name) { level_.PlayBot(name); }

  // Pointer events straight into the game's handlers (world points, z = 0).
  void Down(engine::Vec2 p, int pointerId = 0);
  void Drag(engine::Vec2 p, int pointerId = 0);
  void Up(engine::Vec2 p, int pointerId = 0);
  // A stroke through `points`: down, drags, up.
  void Stroke(const std::vector<engine::Vec2>& points);

 private:
  level_test::ShippedLevel level_;
  DrawAI::Game* game_ = nullptr;
  std::vector<std::string> said_;
  int predictions_ = 0;
};

// Canvas pixels that are not the empty canvas's white.
int InkPixels(const engine::Texture& canvas);

}  // namespace drawai_test

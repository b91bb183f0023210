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
#include "sound/SoundSystem.h"
#include "tests/appcore_support/temp_data_dir.h"

namespace drawai_test {

std::string PackageDir();

class Level {
 public:
  explicit Level(const std::string& scene);

  DrawAI::Game& game() { return *game_; }
  SoundSystem* sound() { return sound_; }
  double now() { return engine_.time().unscaledTime; }
  // Texts the game showed through its dialog action, in order.
  const std::vector<std::string>& said() const { return said_; }
  // Number of answers the classifier gave.
  int predictions() const { return predictions_; }

  void Frame() { engine_.Frame(); }
  // Runs frames for `seconds` of virtual time.
  void Run(double seconds);
  // Runs frames until `done` holds or `seconds` have passed; false on time-out.
  bool RunUntil(const std::function<bool()>& done, double seconds);
  // Replays the stored bot strokes content/Bots/`name`.json from now on.
  void PlayBot(const std::string& name);

  // Pointer events straight into the game's handlers (world points, z = 0).
  void Down(engine::Vec2 p, int pointerId = 0);
  void Drag(engine::Vec2 p, int pointerId = 0);
  void Up(engine::Vec2 p, int pointerId = 0);
  // A stroke through `points`: down, drags, up.
  void Stroke(const std::vector<engine::Vec2>& points);

 private:
  appcore_test::TempDataDir dataDir_;
  engine::Engine engine_;
  SoundSystem* sound_ = nullptr;
  DrawAI::Game* game_ = nullptr;
  std::vector<std::string> said_;
  int predictions_ = 0;
};

// Canvas pixels that are not the empty canvas's white.
int InkPixels(const engine::Texture& canvas);

}  // namespace drawai_test

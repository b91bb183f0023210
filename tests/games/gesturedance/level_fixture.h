#pragma once
// A shipped GestureDance level in a fresh headless engine: the package's
// sound system, the level scene loaded and its game begun, frames run on
// the virtual clock. Pointer events come from scripted touches through the
// event system, or straight into the game's handlers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GestureShapes.h"
#include "engine/core/engine.h"
#include "engine/ui/event_data.h"
#include "games/gesturedance/Game.h"
#include "sound/SoundSystem.h"
#include "tests/level_support/shipped_level.h"

namespace gesturedance_test {

using GestureDanceGame::GESTURES;
using State = GestureDanceGame::Game::STATE;

using level_test::PackageDir;

class Level {
 public:
  // Loads content/Scenes/`scene`.json at `fps` frames per second; `beforeBegin`
  // may change the game's settings before BeginGame.
  explicit Level(const std::string& scene, double fps = 60,
                 const std::function<void(GestureDanceGame::Game&)>& beforeBegin = {});

  GestureDanceGame::Game& game() { return *game_; }
  SoundSystem& sound() { return *level_.sound(); }
  double now() { return level_.now(); }
  double frameTime() const { return 1.0 / fps_; }

  void Frame() { level_.Frame(); }
  bool RunUntil(const std::function<bool()>& done, double seconds) { return level_.RunUntil(done, seconds); }
  bool RunUntilState(State state, double seconds = 30) {
    return RunUntil([this, state] { return game_->state == state; }, seconds);
  }
  void PlayBot(const std::string& name) { level_.PlayBot(name); }
  // Clears the shown row by naming each icon's gesture, as recognised strokes would.
  void ClearRow();
  // A stroke of `points` (world units) straight into the game's handlers.
  void Draw(const std::vector<glm::vec2>& points);

  // Mixer level of an exposed parameter, decibels.
  static float Level_dB(const char* parameter);

 private:
  double fps_;
  level_test::ShippedLevel level_;
  GestureDanceGame::Game* game_ = nullptr;
};

// The first way of drawing `gesture` known to the template files, as
// `count` points evenly spaced along it in a box of `size` world units.
std::vector<glm::vec2> GestureStroke(GESTURES gesture, int count, float size = 3);

}  // namespace gesturedance_test

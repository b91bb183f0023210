#pragma once
// One shipped level as the frame benchmarks of the kinds measure it:
// headless on the virtual clock with the null renderer (render preparation
// included), the engine's systems and package settings as the program sets
// them up, the level scene loaded on its own (no start-up scene, no HUD)
// and its game begun directly, its stored bot input queued.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/touch_script.h"
#include "engine/scene/scene_manager.h"

class BenchLevel {
 public:
  BenchLevel();

  engine::Engine& engine() { return engine_; }

  // Loads `level` and begins its one game of type G; null (with `error`
  // set) when the scene does not hold exactly one.
  template <class G>
  G* Begin(const std::string& level, std::string& error) {
    engine::SceneManager::Get().LoadScene(level);
    const std::vector<G*> games = engine_.FindObjectsOfType<G>();
    if (games.size() != 1) {
      error = level + " does not hold one game of its kind";
      return nullptr;
    }
    games.front()->BeginGame(false);
    return games.front();
  }

  // The touch script that plays queued input, frame by frame.
  engine::TouchScript& touches() { return *touches_; }
  // Queues content/Bots/`level`.json; false with `error` set when it cannot be read.
  bool QueueBotInput(const std::string& level, std::string& error);

 private:
  engine::Engine engine_{engine::EngineSettings{.virtualTime = true}};
  engine::TouchScript* touches_ = nullptr;
};

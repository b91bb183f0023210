#pragma once
// The whole shipped game as the play-loop benchmarks measure it: booted
// once per benchmark program from the start-up scene (the services are
// singletons of the run) with a fresh data folder, headless on the virtual
// clock with the null renderer, the engine's systems and package settings
// as the program sets them up.
#include <string>

#include "engine/core/engine.h"
#include "engine/input/touch_script.h"

class GameView;
namespace BaseGame {
class BaseGame;
}

class BenchGame {
 public:
  // Boots with the data folder `dataFolder` under the temporary folder
  // (emptied first) until the first level's game runs.
  explicit BenchGame(const std::string& dataFolder);

  engine::Engine& engine() { return engine_; }
  engine::TouchScript& touches() { return *touches_; }
  // The running level's game, and the game view (none before the boot pushed it).
  BaseGame::BaseGame* Current() const;
  GameView* View() const;

  // Runs frames until `done` holds, at most `maxFrames`.
  template <class Done>
  void RunUntil(Done done, int maxFrames = 3600) {
    for (int i = 0; i < maxFrames && !done(); ++i) engine_.Frame();
  }
  void RunUntilRunning();
  // Queues content/Bots/`level`.json; false with `error` set when it cannot be read.
  bool QueueBotInput(const std::string& level, std::string& error);

 private:
  engine::Engine engine_{engine::EngineSettings{.virtualTime = true}};
  engine::TouchScript* touches_ = nullptr;
};

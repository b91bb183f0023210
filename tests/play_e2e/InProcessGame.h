#pragma once
// The whole game in the test's own process, started as the drawgame program
// starts it, for checks that reach into the running game.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "tests/play_e2e/GameFiles.h"

// Points the game at the package copy `package` and the data folder `data`
// (silent audio); call before the engine is made.
void UseGameFolders(const std::filesystem::path& package, const std::filesystem::path& data);

// Sets up the current engine as the program does: types, boot services,
// the API server at `apiBaseUrl`, engine systems and the package's
// settings. The caller then loads the start-up scene ("Boot"). False, with
// `error` set, when the address is refused.
bool PrepareGame(const std::filesystem::path& package, const std::string& apiBaseUrl, std::string& error);

// Runs frames until `done` holds, at most `seconds` of virtual time; each
// frame also leaves `realPause` of wall time to the network and the server.
bool RunUntil(engine::Engine& engine, const std::function<bool()>& done, double seconds,
              std::chrono::milliseconds realPause = std::chrono::milliseconds(0));

// The whole game in-process on a first start without a server (its API
// address refuses every connection): the folders set, the engine made and
// set up as the program does. Check Ready() before use; then load the
// start-up scene with Boot().
class OfflineGame {
 public:
  OfflineGame(const std::filesystem::path& package, const std::filesystem::path& data);

  // False, with error() saying why, when no refusing port could be bound or the set-up failed.
  bool Ready() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  engine::Engine& engine() { return engine_; }
  // Loads the start-up scene; false when it could not be.
  bool Boot();

 private:
  RefusingAddress offline_;
  bool foldersSet_;  // before the engine: the engine reads the folders when it is made
  engine::Engine engine_;
  std::string error_;
};

#pragma once
// The whole game in the test's own process, started as the drawgame program
// starts it, for checks that reach into the running game.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/engine.h"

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

#pragma once
// Playing one shipped level alone with the level bot, as a fresh install
// would (offline, the level alone in the configuration's list), with its
// stored input or with input given by the test.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct LevelAloneRun {
  std::filesystem::path folder;      // the run's data folder; holds screenshots asked for
  std::vector<std::string> results;  // the bot's "NAME won|lost" lines
  std::string output;                // everything the program printed
};

// Plays `level` with `drawgame --headless --bot 1 EXTRA_ARGS`. With
// `botInput`, the package's content/Bots/LEVEL.json is replaced by it
// (a TouchScript document) for this run only.
LevelAloneRun PlayLevelAlone(const std::string& level, const std::optional<std::string>& botInput = std::nullopt,
                             const std::string& extraArgs = "");

// A bot input that touches nothing.
inline const std::string NO_INPUT = "{\"events\": []}";

#pragma once
// Playing one shipped level alone with the level bot, as a fresh install
// would (offline, the level alone in the configuration's list), with its
// stored input or with input given by the test.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

struct LevelAloneRun {
  std::filesystem::path folder;      // the run's data folder; holds screenshots asked for
  std::vector<std::string> results;  // the bot's "NAME won|lost" lines
  std::string output;                // everything the program printed
  int status = -1;                   // its exit status (not 0 once a level is lost)
  std::optional<engine::Texture> screenshot;  // ScreenshotLevelAlone's picture
};

// Plays `level` with `drawgame --headless --bot 1 EXTRA_ARGS`. With
// `botInput`, the package's content/Bots/LEVEL.json is replaced by it
// (a TouchScript document) for this run only.
LevelAloneRun PlayLevelAlone(const std::string& level, const std::optional<std::string>& botInput = std::nullopt,
                             const std::string& extraArgs = "");

// The same, rendered offscreen and stopped after `frames` frames (from the
// program's start: the boot takes about four seconds), with a screenshot
// of the last frame.
LevelAloneRun ScreenshotLevelAlone(const std::string& level, const std::optional<std::string>& botInput, int frames);

// A bot input that touches nothing.
inline const std::string NO_INPUT = "{\"events\": []}";

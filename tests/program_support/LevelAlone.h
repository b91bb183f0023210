#pragma once
// Playing one shipped level alone with the level bot, as a fresh install
// would (offline, the level alone in the configuration's list), with its
// stored input or with input given by the test.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

struct LevelAloneRun {
  std::filesystem::path folder;               // the run's data folder; holds screenshots asked for
  std::vector<std::string> results;           // the bot's "NAME won|lost" lines
  std::string output;                         // everything the program printed
  int status = -1;                            // its exit status (not 0 once a level is lost)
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

// The level names `kind`_N for each of `numbers`.
std::vector<std::string> LevelsOfKind(const std::string& kind, std::initializer_list<int> numbers = {1, 2, 3, 4, 5});

// The bar of every shipped level, each played alone from a fresh install:
// won by its stored bot input (exit status 0)...
void ExpectEachWonByItsBot(const std::vector<std::string>& levels);
// ...and, with `botInput` in its place ("[]" for none), reported lost (by
// the game, or not won within the bot's time limit; exit status not 0).
void ExpectEachLostWith(const std::vector<std::string>& levels, const std::string& botInput);
// All of `levels` in one run, through the result screens: nothing a level
// leaves behind keeps the next one from being won.
void ExpectWonBackToBack(const std::vector<std::string>& levels);

// A bot input that touches nothing.
inline const std::string NO_INPUT = "{\"events\": []}";

#pragma once
// Running the drawgame program headless from a test: a package copy with its
// own level list, a fresh data folder, the output captured.
#include <filesystem>
#include <string>
#include <vector>

// A fresh, empty folder for the running test, under the temporary folder;
// removed when the test passes, kept when it fails.
std::filesystem::path FreshTestFolder();

// Links the built package file by file into `folder`/content and gives it
// the default configuration of `configFile` (JSON); returns the package folder.
std::filesystem::path PackageWithConfig(const std::filesystem::path& folder, const std::filesystem::path& configFile);
// The same with a configuration holding only the level list `levels`,
// written to LevelsConfigFile(folder) (a server can serve the same file).
std::filesystem::path PackageWithLevels(const std::filesystem::path& folder, const std::vector<std::string>& levels);
std::filesystem::path LevelsConfigFile(const std::filesystem::path& folder);

// Runs `drawgame --headless ARGS` with the offscreen video and dummy audio
// drivers; returns its exit status and puts its output in `out`.
int RunDrawgame(const std::string& args, const std::filesystem::path& folder, std::string& out);
// The same with the data folder `dataDir` (which also holds the run's
// files) and the package `package`.
int RunDrawgameOn(const std::string& args, const std::filesystem::path& dataDir, const std::filesystem::path& package,
                  std::string& out);

// The "level NAME won|lost|skipped" results the level bot printed, as "NAME won".
std::vector<std::string> BotResults(const std::string& out);
// Replaces the bot input of `level` in a package made by PackageWith... (its
// files are links into the built package, which stays as it is).
void ReplaceBotInput(const std::filesystem::path& package, const std::string& level, const std::string& json);
// Seconds the level bot reported for its first result on `level`; -1 when none.
double BotSeconds(const std::string& out, const std::string& level);

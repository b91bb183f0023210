/*
 * Plays levels through the drawgame program with its bot and checks how they end. Single-level
 * runs meet in Play, which builds a package listing just that level, swaps the bot input if one is
 * given, runs the program and gathers output and results in a LevelAloneRun. ExpectWonBackToBack
 * bypasses Play, as it needs the whole list in one package and one run.
 */
#include "tests/program_support/LevelAlone.h"

#include <gtest/gtest.h>

#include "engine/render/texture_io.h"
#include "tests/program_support/DrawgameRun.h"

namespace fs = std::filesystem;

namespace {

fs::path RunFolder(const std::string& level) {
  // FreshTestFolder empties the test's folder on each call, so when a test plays several levels,
  // only the last one's files remain on disk.
  const fs::path folder = FreshTestFolder() / level;
  fs::create_directories(folder);
  return folder;
}

LevelAloneRun Play(const fs::path& folder, const std::string& level, const std::optional<std::string>& botInput,
                   const std::string& extraArgs) {
  LevelAloneRun run;
  run.folder = folder;
  const fs::path package = PackageWithLevels(run.folder, {level});
  // Must follow the package step, which deletes and rebuilds the content folder and would undo the
  // replacement.
  if (botInput) ReplaceBotInput(package, level, *botInput);
  const std::string args =
      "--bot 1 " + extraArgs + " --data-dir " + run.folder.string() + " --content-dir " + package.string();
  run.status = RunDrawgame(args, run.folder, run.output);
  run.results = BotResults(run.output);
  return run;
}

}  // namespace

LevelAloneRun PlayLevelAlone(const std::string& level, const std::optional<std::string>& botInput,
                             const std::string& extraArgs) {
  return Play(RunFolder(level), level, botInput, extraArgs);
}

LevelAloneRun ScreenshotLevelAlone(const std::string& level, const std::optional<std::string>& botInput, int frames) {
  // The folder is made here because the screenshot's path has to be in the arguments before the
  // run starts.
  const fs::path folder = RunFolder(level);
  LevelAloneRun run = Play(folder, level, botInput,
                           "--frames " + std::to_string(frames) + " --screenshot " + (folder / "shot.png").string());
  run.screenshot = engine::LoadTexture((folder / "shot.png").string());
  return run;
}

std::vector<std::string> LevelsOfKind(const std::string& kind, std::initializer_list<int> numbers) {
  std::vector<std::string> levels;
  for (int n : numbers) levels.push_back(kind + "_" + std::to_string(n));
  return levels;
}

void ExpectEachWonByItsBot(const std::vector<std::string>& levels) {
  for (const std::string& level : levels) {
    const LevelAloneRun run = PlayLevelAlone(level);
    EXPECT_EQ(run.status, 0) << run.output;
    // Comparing the whole list also catches a level reported twice or not at all.
    EXPECT_EQ(run.results, std::vector<std::string>{level + " won"}) << run.output;
  }
}

void ExpectEachLostWith(const std::vector<std::string>& levels, const std::string& botInput) {
  for (const std::string& level : levels) {
    const LevelAloneRun run = PlayLevelAlone(level, botInput);
    EXPECT_NE(run.status, 0) << "the bot reports a level it did not win\n" << run.output;
    EXPECT_EQ(run.results, std::vector<std::string>{level + " lost"}) << run.output;
  }
}

void ExpectWonBackToBack(const std::vector<std::string>& levels) {
  const fs::path folder = FreshTestFolder();
  std::string out;
  // The bot is given as many levels as the list holds, and the results must come in list order.
  EXPECT_EQ(RunDrawgameOn("--bot " + std::to_string(levels.size()), folder, PackageWithLevels(folder, levels), out), 0)
      << out;
  std::vector<std::string> expected;
  for (const std::string& level : levels) expected.push_back(level + " won");
  EXPECT_EQ(BotResults(out), expected) << out;
}

#include "tests/program_support/LevelAlone.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/program_support/DrawgameRun.h"

namespace fs = std::filesystem;

LevelAloneRun PlayLevelAlone(const std::string& level, const std::optional<std::string>& botInput,
                             const std::string& extraArgs) {
  LevelAloneRun run;
  run.folder = FreshTestFolder() / level;
  fs::create_directories(run.folder);
  const fs::path package = PackageWithLevels(run.folder, {level});
  if (botInput) {
    const fs::path bot = package / "Bots" / (level + ".json");
    fs::remove(bot);  // a link into the built package: never write through it
    std::ofstream(bot) << *botInput;
  }
  const std::string args =
      "--bot 1 " + extraArgs + " --data-dir " + run.folder.string() + " --content-dir " + package.string();
  EXPECT_EQ(RunDrawgame(args, run.folder, run.output), 0) << run.output;
  run.results = BotResults(run.output);
  return run;
}

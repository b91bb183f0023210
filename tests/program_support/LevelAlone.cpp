#include "tests/program_support/LevelAlone.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/texture_io.h"
#include "tests/program_support/DrawgameRun.h"

namespace fs = std::filesystem;

namespace {

fs::path RunFolder(const std::string& level) {
  const fs::path folder = FreshTestFolder() / level;
  fs::create_directories(folder);
  return folder;
}

LevelAloneRun Play(const fs::path& folder, const std::string& level, const std::optional<std::string>& botInput,
                   const std::string& extraArgs) {
  LevelAloneRun run;
  run.folder = folder;
  const fs::path package = PackageWithLevels(run.folder, {level});
  if (botInput) {
    const fs::path bot = package / "Bots" / (level + ".json");
    fs::remove(bot);  // a link into the built package: never write through it
    std::ofstream(bot) << *botInput;
  }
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
  const fs::path folder = RunFolder(level);
  LevelAloneRun run = Play(folder, level, botInput,
                           "--frames " + std::to_string(frames) + " --screenshot " + (folder / "shot.png").string());
  run.screenshot = engine::LoadTexture((folder / "shot.png").string());
  return run;
}

#include "tests/drawlines_support/KindLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <vector>

#include "tests/program_support/DrawgameRun.h"

namespace fs = std::filesystem;

namespace drawlines_test {

namespace {

std::string Level(const std::string& kind, int n) { return kind + "_" + std::to_string(n); }

// A package of `level` alone in a fresh folder; with `emptyInput` its bot input is an empty list.
fs::path PackageOf(const fs::path& dir, const std::string& level, bool emptyInput) {
  fs::create_directories(dir);
  const fs::path package = PackageWithLevels(dir, {level});
  if (emptyInput) {
    const fs::path bot = package / "Bots" / (level + ".json");
    fs::remove(bot);  // a link into the build's package: replace it, not what it points at
    std::ofstream(bot) << "[]";
  }
  return package;
}

std::string Run(const fs::path& dir, const fs::path& package, const std::string& args) {
  std::string out;
  RunDrawgame(args + " --data-dir " + (dir / "data").string() + " --content-dir " + package.string(), dir, out);
  return out;
}

}  // namespace

void ExpectEachLevelWonByItsBot(const std::string& kind) {
  for (int n = 1; n <= 5; ++n) {
    const fs::path dir = FreshTestFolder() / std::to_string(n);
    const std::string out = Run(dir, PackageOf(dir, Level(kind, n), false), "--bot 1");
    EXPECT_EQ(BotResults(out), std::vector<std::string>{Level(kind, n) + " won"}) << out;
  }
}

void ExpectEachLevelLostWithoutInput(const std::string& kind) {
  for (int n = 1; n <= 5; ++n) {
    const fs::path dir = FreshTestFolder() / std::to_string(n);
    const std::string out = Run(dir, PackageOf(dir, Level(kind, n), true), "--bot 1");
    EXPECT_EQ(BotResults(out), std::vector<std::string>{Level(kind, n) + " lost"}) << out;
  }
}

void ExpectALossReloadsTheLevel(const std::string& level, double seconds) {
  const fs::path dir = FreshTestFolder();
  const fs::path package = PackageOf(dir, level, true);
  std::ofstream(dir / "empty.json") << "[]";
  const int frames = static_cast<int>(seconds * 60);
  const std::string out =
      Run(dir, package, "--script " + (dir / "empty.json").string() + " --frames " + std::to_string(frames));
  std::string upper = level;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  const std::regex start("Start Level (\\S+)");
  int starts = 0;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), start); it != std::sregex_iterator(); ++it) {
    EXPECT_EQ((*it)[1].str(), upper) << "only the lost level starts again";
    ++starts;
  }
  EXPECT_GE(starts, 2) << "the lost level started again\n" << out;
  EXPECT_EQ(out.find("Completed Level"), std::string::npos) << "and was never won";
}

}  // namespace drawlines_test

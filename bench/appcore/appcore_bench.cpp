// Hot paths of the application core: rebuilding the play order of a long
// level list, and writing log lines (formatting, the log file, flushing).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameApplication.h"
#include "engine/core/engine.h"
#include "engine/platform/data_paths.h"
#include "services/util/Logger.h"

namespace {

std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "appcore-bench-XXXXXX").string();
  return mkdtemp(pattern.data());
}

// 5 000 level names with every third one finished.
void BM_UpdateLevelList(benchmark::State& state) {
  const auto folder = MakeTempFolder();
  engine::SetPersistentDataPath(folder);
  engine::Engine engine;
  Lumetta::GameApplication* app = Lumetta::GameApplication::Instance();
  std::vector<std::string> names;
  for (int i = 0; i < 5000; ++i) names.push_back("Level_" + std::to_string(i) + (i % 2 ? "_LegSpin" : "_CarPath"));
  Lumetta::LevelHasher hasher;
  for (size_t i = 0; i < names.size(); i += 3) app->savedLevelHashes.insert(hasher.Hash(names[i]));
  app->levelList = std::make_unique<std::vector<std::string>>(names);
  for (auto _ : state) {
    app->UpdateLevelList();
    benchmark::DoNotOptimize(app->levelIndices.data());
  }
  state.counters["unfinished"] = static_cast<double>(app->levelIndices.size());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_UpdateLevelList)->Unit(benchmark::kMicrosecond);

// 10 000 Important lines with the LMUID part, to the log file only.
void BM_TenThousandLogLines(benchmark::State& state) {
  using Lumetta::Utilities::Logger;
  const auto folder = MakeTempFolder();
  engine::SetPersistentDataPath(folder);
  Logger::SetEchoToConsole(false);
  Logger::SetLmuidSource([] { return std::string("0f8fad5b-d9cb-469f-a165-70867728950e"); });
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) Logger::Important("Request finished with status 200", "[RemoteConfig]");
    state.PauseTiming();
    std::filesystem::resize_file(folder / Logger::LOG_FILE_NAME, 0);
    state.ResumeTiming();
  }
  Logger::SetLmuidSource({});
  Logger::SetEchoToConsole(true);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TenThousandLogLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

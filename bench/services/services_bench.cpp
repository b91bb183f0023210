// Frame times while every backend service waits on a slow server: the
// reference API server answers each API request after 4 s, while the game
// sends events, registers, checks for a new build, loads its configuration
// and fetches cross-promotion campaigns. Frames are paced at 60 per second
// of wall time, as a played game's are; the counters give the longest and
// the median frame (wall milliseconds) until every service has its answer.
//
// Argument 0 keeps the game's data folder on disk, where every durable write
// (preference store, "save.bin", a finished picture download) is flushed by
// the disk writer thread; argument 1 puts it in memory (/dev/shm). Equal
// numbers show that storage does not reach the frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "crosspromo/CrossPromo.h"
#include "crosspromo/CrossPromoButton.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/data_paths.h"
#include "services/config/NewVersionChecker.h"
#include "services/config/RemoteConfig.h"
#include "services/identity/DeviceInfo.h"
#include "services/tracking/TrackingManager.h"
#include "services/util/Logger.h"
#include "tools/apiserver/api_server.h"

namespace {

using namespace Lumetta::SDK;
using Clock = std::chrono::steady_clock;

constexpr const char* kSlowPaths[] = {"player/auth/v2",  "rc/config",       "rc/build",
                                      "tracking/events", "tracking/xpromo", "player/promo/fetch/v2"};

struct TempFolder {
  explicit TempFolder(const std::filesystem::path& root = std::filesystem::temp_directory_path()) {
    std::string pattern = (root / "services-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

struct TaskHost : engine::Component {};

GameInfo SettingsFor(const std::string& baseUrl) {
  GameInfo info;
  info.SetApiBaseUrl(baseUrl);
  info.remoteConfigAPI = "rc/config";
  info.trackingEventAPI = "tracking/events";
  info.lumettaToken = std::string(apiserver::kDefaultToken);
  info.buildNumber = "119";
  info.buildVersion = "1.4.0";
  return info;
}

// One played run: returns every frame's wall time in milliseconds.
std::vector<double> PlayWithSlowServer(const std::filesystem::path& gameDataRoot) {
  TempFolder serverData, gameData(gameDataRoot);
  apiserver::ServerSettings settings;
  settings.dataDir = serverData.path.string();
  for (const char* path : kSlowPaths) settings.faults.push_back({path, "delay=4000"});
  apiserver::ApiServer server(settings);
  server.Start();
  engine::SetPersistentDataPath(gameData.path);
  const GameInfo info = SettingsFor(server.BaseUrl());

  std::vector<double> frames;
  {
    engine::Engine engine;
    auto* host = engine::GameObject::Create("Boot")->AddComponent<TaskHost>();
    auto* checker = engine::GameObject::Create("Checker")->AddComponent<NewVersionChecker>();
    auto* promo = engine::GameObject::Create("CrossPromo")->AddComponent<CrossPromo>();
    auto* buttonObject = engine::GameObject::Create("Button");
    auto* button = buttonObject->AddComponent<CrossPromoButton>();

    DeviceInfo::Instance().Init();
    TrackingManager& tracker = *TrackingManager::Instance();
    tracker.Initialize(info);
    tracker.SetLMUID(DeviceInfo::Instance().LMUID());
    bool configured = false;
    const auto config = host->StartTask(
        RemoteConfig::Instance().StartLoadingConfig(info, [&](const GameConfig&) { configured = true; }));
    const auto authen = host->StartTask(DeviceInfo::Instance().RequestingLMUID(info, false));
    const auto defaults = host->StartTask(promo->LoadDefaultData());
    checker->StartCheckingNewVersion(info);
    promo->CheckCrossPromoLink(info);
    promo->SetIsEnableCP(true);
    for (int i = 0; i < 5; ++i) tracker.SendEvent("level_attempts_" + std::to_string(i), "LegSpin_1");
    tracker.SendCrossPromoEvent("impression_cross_promo", "demo-101");

    auto busy = [&] {
      return config.IsRunning() || authen.IsRunning() || defaults.IsRunning() || checker->IsChecking() ||
             promo->IsFetching() || tracker.IsSendingEvent() || tracker.IsSendingXPromoEvent() ||
             !tracker.GetQueue().empty() || !configured;
    };
    const auto frameTime = std::chrono::microseconds(16667);
    auto next = Clock::now();
    const auto giveUp = Clock::now() + std::chrono::seconds(60);
    while (busy() && Clock::now() < giveUp) {
      const auto start = Clock::now();
      engine.Frame();
      if (engine.time().frameCount % 60 == 0) promo->UpdateButton(*button, true);  // a screen shows the button
      frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      next += frameTime;
      std::this_thread::sleep_until(next);
    }
  }
  DeviceInfo::ResetInstance();
  RemoteConfig::ResetInstance();
  return frames;
}

void BM_FramesWhileTheServerAnswersAfterFourSeconds(benchmark::State& state) {
  Lumetta::Utilities::Logger::SetEchoToConsole(false);
  const bool inMemory = state.range(0) == 1;
  if (inMemory && !std::filesystem::is_directory("/dev/shm")) return state.SkipWithError("no /dev/shm");
  const std::filesystem::path root =
      inMemory ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  std::vector<double> frames;
  for (auto _ : state) frames = PlayWithSlowServer(root);
  std::vector<double> sorted = frames;
  std::sort(sorted.begin(), sorted.end());
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["longest_frame_ms"] = sorted.empty() ? 0 : sorted.back();
  state.counters["median_frame_ms"] = sorted.empty() ? 0 : sorted[sorted.size() / 2];
  state.counters["p99_frame_ms"] = sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
  state.counters["longest_frame_index"] =
      static_cast<double>(std::max_element(frames.begin(), frames.end()) - frames.begin());
}
BENCHMARK(BM_FramesWhileTheServerAnswersAfterFourSeconds)
    ->ArgName("data_in_memory")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

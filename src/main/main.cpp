// drawgame: the game's program. Headless runs use the virtual clock and
// print what happened; window runs use the real clock in an SDL window.
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/touch_script.h"
#include "engine/platform/data_paths.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"
#include "main/LevelBot.h"
#include "main/Options.h"
#include "main/PlatformBridge.h"
#include "main/SampleScene.h"
#include "services/build_settings/GameInfo.h"

namespace {

using namespace engine;

// The demo the play command runs when there is no display: a stroke and two
// taps over the sample scene.
const char* kDemoScript = R"([
  {"t": 0.5, "stroke": [[200, 600], [300, 700], [400, 650], [520, 760]], "duration": 0.8},
  {"t": 2.0, "tap": [360, 640]},
  {"t": 3.0, "tap": [100, 1100]}
])";

std::filesystem::path DefaultContentDir(const char* argv0) {
  // build/bin/drawgame -> build/content
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = argv0;
  return exe.parent_path().parent_path() / "content";
}

bool SetUpScript(const drawgame::Options& o, std::string& error) {
  std::vector<ScriptedEvent> events;
  if (!o.script.empty()) {
    if (!TouchScript::Load(o.script, events, error)) return false;
  } else if (o.demo) {
    if (!ParseTouchScript(kDemoScript, events, error)) return false;
  } else {
    return true;
  }
  TouchScript::Get().Append(std::move(events));
  return true;
}

void SaveScreenshotIfAsked(const drawgame::Options& o) {
  if (o.screenshot.empty()) return;
  // Headless runs without --render draw only the frame they picture.
  RenderSystem& render = RenderSystem::Get();
  if (!render.renderEveryFrame) render.RenderNow();
  if (SaveScreenshot(RenderSystem::Get().backend(), o.screenshot))
    std::printf("drawgame: screenshot %s\n", o.screenshot.c_str());
}

// Keeps frames to the wall clock: one frame per 1/fps seconds at most,
// sleeping when early, never catching up when late.
class FramePacer {
 public:
  explicit FramePacer(int fps) : frameTime_(std::chrono::duration<double>(1.0 / fps)), next_(Clock::now()) {}
  void WaitForNextFrame() {
    next_ += std::chrono::duration_cast<Clock::duration>(frameTime_);
    const auto now = Clock::now();
    if (next_ > now) std::this_thread::sleep_until(next_);
    else next_ = now;
  }

 private:
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> frameTime_;
  Clock::time_point next_;
};

// Real time in a window: one frame per display refresh at most, sleeping
// to the target frame rate.
int RunWindow(const drawgame::Options& o, Engine& engine) {
  FramePacer pacer(o.fps);
  while (!engine.quitRequested && (!o.frames || engine.time().frameCount < *o.frames)) {
    engine.Frame();
    pacer.WaitForNextFrame();
  }
  SaveScreenshotIfAsked(o);
  return 0;
}

int RunHeadless(const drawgame::Options& o, Engine& engine) {
  const auto wallStart = std::chrono::steady_clock::now();
  const TouchScript* script = o.script.empty() && !o.demo ? nullptr : &TouchScript::Get();
  const drawgame::LevelBot* bot = engine.GetSystem<drawgame::LevelBot>();
  // Without --frames: play the script to its end and one second more, or
  // ten seconds when there is no script.
  const int64_t maxFrames = o.frames.value_or(static_cast<int64_t>(o.fps * 600));
  const int64_t idleFrames = static_cast<int64_t>(o.fps * (script ? 1 : 10));
  int64_t afterScript = 0;
  std::optional<FramePacer> pacer;
  if (o.realtime) pacer.emplace(o.fps);
  while (engine.time().frameCount < maxFrames && !engine.quitRequested) {
    engine.Frame();
    if (pacer) pacer->WaitForNextFrame();
    if (!o.frames && !bot && (!script || script->finished()) && ++afterScript >= idleFrames) break;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  const double simulated = engine.time().unscaledTime;
  std::printf("drawgame: %lld frames simulated, %.2f simulated seconds, %.3f s wall time (%.0fx real time)\n",
              static_cast<long long>(engine.time().frameCount), simulated, wall, wall > 0 ? simulated / wall : 0.0);
  SaveScreenshotIfAsked(o);
  return bot && !bot->allWon() ? 1 : 0;
}

// Removes a folder when the program ends (as a static, after the services
// made later, which may hold files in it, are gone).
struct FolderRemovedAtExit {
  std::filesystem::path dir;
  ~FolderRemovedAtExit() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// The bot plays from a fresh data folder (no progress, no settings) unless
// one is given; the folder goes when the program ends.
void UseFreshDataFolderForBot(const drawgame::Options& o) {
  if (o.bot == 0 || !o.dataDir.empty()) return;
  static FolderRemovedAtExit fresh{std::filesystem::temp_directory_path() /
                                   ("drawgame-bot-" + std::to_string(::getpid()))};
  std::filesystem::remove_all(fresh.dir);
  std::filesystem::create_directories(fresh.dir);
  SetPersistentDataPath(fresh.dir);
}

// The level bot plays through the engine's touch script, as a script does,
// so its touches reach the game in the same frame as scripted ones.
void SetUpBot(const drawgame::Options& o, Engine& engine, const std::filesystem::path& content) {
  if (o.bot == 0) return;
  auto* bot = engine.AddSystem(
      std::make_unique<drawgame::LevelBot>((content / "Bots").string(), o.bot, TouchScript::Get(), o.botSkip));
  if (o.botShots.empty()) return;
  bot->TakePictures(o.botShots);
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  std::optional<drawgame::Options> parsed = drawgame::ParseOptions(argc, argv, error);
  if (!parsed) {
    std::fprintf(stderr, "drawgame: %s\n%s", error.c_str(), drawgame::UsageText());
    return 2;
  }
  const drawgame::Options& o = *parsed;
  if (o.help) {
    std::printf("%s", drawgame::UsageText());
    return 0;
  }
  SetLogVerbose(o.verbose);

  const std::filesystem::path content =
      o.contentDir.empty() ? DefaultContentDir(argv[0]) : std::filesystem::path(o.contentDir);
  if (!std::filesystem::is_directory(content)) {
    std::fprintf(stderr, "drawgame: content folder %s not found (build the project, or pass --content-dir)\n",
                 content.c_str());
    return 2;
  }
  SetPackageDataPath(content);
  if (!o.dataDir.empty()) SetPersistentDataPath(o.dataDir);
  UseFreshDataFolderForBot(o);
  SceneIndex::SetPackageRoot(content.string());

  const auto clockSeed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  Engine engine(EngineSettings{.virtualTime = o.headless, .fps = o.fps, .seed = drawgame::SeedFor(o, clockSeed)});
  drawgame::AddEngineSystems();
  if (!SetUpScript(o, error)) {
    std::fprintf(stderr, "drawgame: %s\n", error.c_str());
    return 2;
  }
  drawgame::RegisterEngineTypes();
  drawgame::RegisterSampleTypes();
  drawgame::RegisterGameTypes();
  drawgame::ConnectBootServices();
  if (!Lumetta::SDK::GameInfo::ApplyOverrides(o.apiUrl, o.apiCa, &error)) {
    std::fprintf(stderr, "drawgame: %s\n", error.c_str());
    return 2;
  }
  SetUpBot(o, engine, content);
  drawgame::LoadPackageSettings(content.string());
  bool windowed = !o.headless;
  // A screenshot or a bot picture needs a rendered frame: headless runs then render offscreen.
  const bool render = o.render || !o.screenshot.empty() || !o.botShots.empty();
  // Without --render only the pictured frames are drawn (the bot's pictures, the last frame).
  if (o.headless && !o.render && render) RenderSystem::Get().renderEveryFrame = false;
  if (o.headless && render) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Mesa's threaded software rasteriser gave offscreen frames that differ
    // from run to run (stale parts of earlier frames); one thread keeps
    // screenshots repeatable. A caller's own setting wins.
    setenv("LP_NUM_THREADS", "0", 0);
  }
  if (!o.headless || render) {
    if (!RenderSystem::Get().OpenWindow()) {
      if (render && o.headless) {
        std::fprintf(stderr, "drawgame: no GL 3.3 context for rendering\n");
        return 1;
      }
      std::fprintf(stderr, "drawgame: no window could be opened; running headless\n");
      windowed = false;
    }
    drawgame::ConnectPlatformEvents();
  }
  // A window run plays its sounds; headless runs stay silent.
  if (windowed && !AudioSystem::Get().UseDevice(&error))
    std::fprintf(stderr, "drawgame: no sound device (%s); playing silently\n", error.c_str());

  // Without --scene the whole game starts: the start-up scene boots it.
  const std::string sceneName = o.scene.empty() ? "Boot" : o.scene;
  if (!SceneIndex::Packaged().Contains(sceneName)) {
    std::fprintf(stderr, "drawgame: scene \"%s\" is not in the package's scene index\n", sceneName.c_str());
    return 2;
  }
  if (!SceneManager::Get().LoadScene(sceneName)) return 1;
  std::printf("drawgame: scene %s loaded\n", sceneName.c_str());
  const int status = windowed && !o.headless ? RunWindow(o, engine) : RunHeadless(o, engine);
  drawgame::EndRun(engine);
  return status;
}

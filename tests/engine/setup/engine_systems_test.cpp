/*
 * Checks that the engine's systems exist only when set-up made them, and that they work in step
 * within a frame. One table of named lookups drives two tests: against a bare Engine each lookup
 * must throw and log, and against EngineWithSystems each must keep returning one address. The last
 * test plays ten frames of virtual time and notes the frame in which each finger's press shows up
 * in Input. The lookups are static, so they answer for whichever engine object is alive at the
 * time.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/required_system.h"
#include "engine/input/touch_script.h"
#include "engine/net/http_client.h"
#include "engine/particles/particle_drawing.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/sdk/sdk_pump.h"
#include "engine/setup/engine_systems.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/event_system.h"

using namespace engine;

namespace {

struct SystemLookup {
  const char* name;
  // Gives the address only, so that systems of unrelated types share one signature and can be
  // compared for identity.
  std::function<const void*()> get;
};

// The names must match the ones in the error text, since the first test builds its expected
// message from them.
const SystemLookup kLookups[] = {
    {"RenderSystem", [] { return static_cast<const void*>(&RenderSystem::Get()); }},
    {"TouchScript", [] { return static_cast<const void*>(&TouchScript::Get()); }},
    {"Input", [] { return static_cast<const void*>(&Input::Get()); }},
    {"EventSystem", [] { return static_cast<const void*>(&EventSystem::Get()); }},
    {"SceneManager", [] { return static_cast<const void*>(&SceneManager::Get()); }},
    {"SdkPump", [] { return static_cast<const void*>(&SdkPump::Get()); }},
    {"HttpClient", [] { return static_cast<const void*>(&HttpClient::Current()); }},
    {"AudioSystem", [] { return static_cast<const void*>(&AudioSystem::Get()); }},
    {"ParticleDrawing", [] { return static_cast<const void*>(&ParticleDrawing::Get()); }},
    {"CanvasRenderer", [] { return static_cast<const void*>(&CanvasRenderer::Get()); }},
};

}  // namespace

TEST(EngineSystems, AGetOfASystemNotMadeAtSetUpThrowsNamingIt) {
  for (const SystemLookup& lookup : kLookups) {
    Engine engine;
    std::string logged;
    SetLogSink([&](LogLevel, const std::string& line) { logged += line; });
    try {
      lookup.get();
      ADD_FAILURE() << lookup.name << " was made on first use";
    } catch (const MissingSystemError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("engine system ") + lookup.name + " was not created"),
                std::string::npos)
          << e.what();
    }
    // Must come before the end of the round: logged is destroyed before engine, so a line logged
    // while the engine shuts down would reach a dead string.
    SetLogSink({});
    EXPECT_NE(logged.find(lookup.name), std::string::npos) << "the error is logged too: " << logged;
  }
}

TEST(EngineSystems, EveryGetFindsTheSystemMadeAtSetUp) {
  EngineWithSystems engine;
  for (const SystemLookup& lookup : kLookups) {
    const void* first = nullptr;
    EXPECT_NO_THROW(first = lookup.get()) << lookup.name;
    EXPECT_EQ(lookup.get(), first) << lookup.name << " is one system, not one per call";
  }
}

namespace {

// Stands for the level bot: a system the program adds after the engine's
// set-up, which queues its touches from its EndFrame hook, times relative
// to the frame it asks in.
class LateToucher final : public System {
 public:
  LateToucher(double askAt, double touchAfter) : askAt_(askAt), touchAfter_(touchAfter) {}
  void EndFrame() override {
    // Asks once only. With askAt_ 0.25 and frames 0.1 s apart, 0.2 is too early and 0.3 is the
    // first to pass; a limit between two frames keeps rounding from moving the ask.
    if (asked_ || Engine::Current().time().unscaledTime < askAt_) return;
    asked_ = true;
    ScriptedEvent down;
    down.time = touchAfter_;
    down.touch = {RawTouchEvent::Kind::Down, 1, {300, 300}};
    TouchScript::Get().Append({down});
  }

 private:
  double askAt_, touchAfter_;
  bool asked_ = false;
};

}  // namespace

TEST(EngineSystems, ScriptedAndLateQueuedTouchesReachInputInTheFrameTheyArePlayed) {
  // 10 frames per second: frame n is at n / 10 s. The set-up script presses
  // finger 0 at 0.45 s; the late system asks at 0.3 s for finger 1 0.15 s
  // later, also at 0.45 s. Both are due in frame 5.
  EngineWithSystems engine(EngineSettings{.virtualTime = true, .fps = 10});
  ScriptedEvent down;
  down.time = 0.45;
  down.touch = {RawTouchEvent::Kind::Down, 0, {100, 100}};
  TouchScript::Get().Append({down});
  engine.AddSystem(std::make_unique<LateToucher>(0.25, 0.15));

  // -1 stands for a press never seen, so it cannot be mistaken for a frame number.
  std::array<int64_t, 2> began{-1, -1};
  // Runs past frame 5 so that a press arriving late is recorded with its real frame, not just as
  // missing.
  for (int f = 0; f < 10; ++f) {
    engine.Frame();
    for (const Touch& t : Input::Get().touches())
      if (t.phase == TouchPhase::Began && t.fingerId >= 0 && t.fingerId < 2) began[t.fingerId] = Time::frameCount();
  }
  EXPECT_EQ(began[0], 5) << "the scripted press counts in the frame the script plays it";
  EXPECT_EQ(began[1], 5) << "a press queued by a later system arrives in the same frame as a scripted one";
}

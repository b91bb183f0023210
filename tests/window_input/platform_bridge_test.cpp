// The program's handling of the platform's events, fed the engine's own
// events (no platform names): input reaches the game's input queries, focus
// and minimising reach the components, quit ends the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/setup/engine_systems.h"
#include "main/PlatformBridge.h"

namespace {

using engine::PlatformEvent;
using T = engine::PlatformEventType;

// Records the application callbacks in the order they arrive, so one list shows both which were
// called and when.
class AppEvents : public engine::Component {
 public:
  std::vector<std::string> heard;
  void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus" : "no focus"); }
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
};

// Fields other than type and key keep their defaults; a pointer test sets the position itself.
PlatformEvent Event(T type, engine::KeyCode key = engine::KeyCode::Unknown) {
  PlatformEvent e;
  e.type = type;
  e.key = key;
  return e;
}

TEST(PlatformBridge, KeysAndThePointerReachTheGamesInputQueries) {
  engine::EngineWithSystems engine;
  engine::Input& input = engine::Input::Get();
  drawgame::HandlePlatformEvent(Event(T::KeyDown, engine::KeyCode::Space));
  // A key the engine doesn't know must pass through without disturbing the Space press before it.
  drawgame::HandlePlatformEvent(Event(T::KeyDown, engine::KeyCode::Unknown));
  PlatformEvent press = Event(T::PointerDown);
  press.position = {360, 640};
  drawgame::HandlePlatformEvent(press);
  // Input events are queued, so the queries are asked only after a frame has taken them in. The
  // press and the release get a frame each, because GetKeyDown and GetKeyUp report changes.
  engine.Frame();
  EXPECT_TRUE(input.GetKeyDown("space"));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), engine::Vec2(360, 640));
  drawgame::HandlePlatformEvent(Event(T::KeyUp, engine::KeyCode::Space));
  engine.Frame();
  EXPECT_TRUE(input.GetKeyUp("space"));
  EXPECT_FALSE(engine.quitRequested) << "input is no quit";
}

TEST(PlatformBridge, FocusAndMinimisingReachTheComponentsAndQuitEndsTheRun) {
  engine::EngineWithSystems engine;
  engine.CreateScene("app");
  auto* listener = engine::GameObject::Create("listener")->AddComponent<AppEvents>();
  // No frame runs between these events and the check, so the callbacks must arrive inside
  // HandlePlatformEvent. Losing focus and being minimised are separate signals: the first gives
  // "no focus", the second "paused".
  for (T type : {T::FocusLost, T::Minimized, T::Restored, T::FocusGained}) drawgame::HandlePlatformEvent(Event(type));
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"no focus", "paused", "resumed", "focus"}));
  // Being minimised or out of focus must not end the run; only the Quit event below sets the flag.
  EXPECT_FALSE(engine.quitRequested);
  drawgame::HandlePlatformEvent(Event(T::Quit));
  EXPECT_TRUE(engine.quitRequested);
}

}  // namespace

// The whole game in-process, set up as the program sets it up, played by
// scripted touches, keys and typed text: the rating prompt opens once its
// level is reached, the Morse code of the configured debug code on the
// settings screen turns developer mode on, the backtick key opens the drawn
// console, and its commands hide the HUD and end the running level.
//
// The game's services are process-wide singletons, so this executable boots
// the game once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/MaxMediation.h"
#include "app/GameApplication.h"
#include "appcore/OfflineData.h"
#include "engine/core/engine.h"
#include "engine/input/touch_script.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/texture_io.h"
#include "engine/ui/button.h"
#include "engine/ui/console_view.h"
#include "engine/ui/graphic.h"
#include "levelflow/GameView.h"
#include "levelflow/ResultView.h"
#include "main/EngineSetup.h"
#include "play/BaseGame.h"
#include "screens/MorseUnlock.h"
#include "screens/SettingView.h"
#include "screens/StorePrompt.h"
#include "sound/SoundSystem.h"
#include "tests/play_e2e/GameFiles.h"
#include "tests/play_e2e/InProcessGame.h"
#include "tests/program_support/DrawgameRun.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
using Lumetta::GameApplication;
using nlohmann::json;

GameApplication& Catalogue() { return *GameApplication::Instance(); }

BaseGame::BaseGame* RunningGame() {
  auto* game = dynamic_cast<BaseGame::BaseGame*>(Catalogue().currentGame.Get());
  return game && game->IsRunning() ? game : nullptr;
}

template <class View>
View* ActiveView(UILayer layer = UILayer::FOREGROUND) {
  UIManager* views = UIManager::Instance();
  return views ? views->GetActiveView<View>(layer) : nullptr;
}

bool ViewsSettled() { return UIManager::Instance() && UIManager::Instance()->IsReady(); }

std::string Title() {
  GameView* view = ActiveView<GameView>();
  return view && view->levelTitle ? view->levelTitle->text : "";
}

// Screen points (pixels from the lower left of the 720 x 1280 screen) of
// the buttons the player presses, from the view templates' layout.
constexpr engine::Vec2 kResultSettings{640, 1200};
constexpr engine::Vec2 kResultNext{360, 220};
constexpr engine::Vec2 kSoundButton{230, 830};  // a dot
constexpr engine::Vec2 kMusicButton{490, 830};  // a dash
constexpr engine::Vec2 kSettingsClose{656, 1056};

class ScriptedPlay {
 public:
  explicit ScriptedPlay(engine::Engine& engine) : engine_(engine), script_(engine::TouchScript::Get()) {}

  // Plays `events` (a touch script, times from now) and runs until `done`.
  bool Play(const json& events, const std::function<bool()>& done, double seconds = 30) {
    std::vector<engine::ScriptedEvent> parsed;
    std::string error;
    EXPECT_TRUE(engine::ParseTouchScript(events.dump(), parsed, error)) << error;
    script_.Append(std::move(parsed));
    return RunUntil(
        engine_, [&] { return script_.finished() && done(); }, seconds);
  }
  static json Tap(double t, engine::Vec2 p) { return {{"t", t}, {"tap", {p.x, p.y}}}; }
  static json Key(double t, const std::string& key) { return {{"t", t}, {"key", key}}; }
  static json Type(double t, const std::string& text) { return {{"t", t}, {"text", text}}; }
  // Types a console line and presses return.
  static json Command(double t, const std::string& line) {
    return json::array({Type(t, line), Key(t + 0.1, "return")});
  }

 private:
  engine::Engine& engine_;
  engine::TouchScript& script_;
};

TEST(DeveloperConsole, RatingPromptMorseUnlockBacktickAndCommandsInTheShippedSetUp) {
  const fs::path folder = FreshTestFolder();
  const fs::path configFile = folder / "config.json";
  std::ofstream(configFile) << json{
      {"levelsData", {"LegSpin_1", "LegSpin_2", "LegSpin_3"}},
      {"debugCode", "dg"},
      {"reviewLevel", 1}}.dump();
  const fs::path package = PackageWithConfig(folder, configFile);
  OfflineGame game(package, folder / "game");
  ASSERT_TRUE(game.Ready()) << game.error();
  engine::Engine& engine = game.engine();
  // Offscreen GL for the pictures of the console; only those frames are drawn.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("LP_NUM_THREADS", "0", 0);
  engine::RenderSystem& render = engine::RenderSystem::Get();
  ASSERT_TRUE(render.OpenWindow()) << "no GL 3.3 context for the pictures";
  render.renderEveryFrame = false;
  // A picture of now (console_N.png, kept with the test's folder), and the largest channel difference of its pixel
  // (x, y from the lower left) from `colour`.
  auto distanceFrom = [&](int x, int y, engine::Color32 colour) {
    render.RenderNow();
    static int pictures = 0;
    const fs::path shot = folder / ("console_" + std::to_string(++pictures) + ".png");
    EXPECT_TRUE(engine::SaveScreenshot(render.backend(), shot.string()));
    const auto picture = engine::LoadTexture(shot.string());
    if (!picture) return 255;
    const engine::Color32 p = picture->GetPixel(x, y);
    return std::max({std::abs(p.r - colour.r), std::abs(p.g - colour.g), std::abs(p.b - colour.b)});
  };
  ASSERT_TRUE(game.Boot());
  ScriptedPlay play(engine);
  ASSERT_TRUE(RunUntil(
      engine, [] { return RunningGame() && ActiveView<GameView>(); }, 120))
      << "no first level";

  // The first win reaches the rating level: the prompt shows, and only then is it stored.
  EXPECT_FALSE(Lumetta::OfflineData::GetBool(GameApplication::HAS_SHOW_RATE, false));
  RunningGame()->SetWin();
  ASSERT_TRUE(RunUntil(
      engine, [] { return ActiveView<RateView>(UILayer::OVERLAY) && ViewsSettled(); }, 30))
      << "the rating prompt never showed";
  EXPECT_TRUE(Lumetta::OfflineData::GetBool(GameApplication::HAS_SHOW_RATE, false));
  ActiveView<RateView>(UILayer::OVERLAY)->OnClose();
  ASSERT_TRUE(RunUntil(
      engine, [] { return ActiveView<ResultView>() && ViewsSettled(); }, 30));

  // Settings over the result screen; "dg" in Morse: dash dot dot, then dash dash dot.
  ASSERT_TRUE(play.Play(json::array({ScriptedPlay::Tap(0.1, kResultSettings)}), [] {
    return ActiveView<SettingView>() && ViewsSettled();
  })) << "the settings screen never opened";
  json morse = json::array();
  double t = 0.1;
  for (const auto& letter :
       {std::vector{kMusicButton, kSoundButton, kSoundButton}, std::vector{kMusicButton, kMusicButton, kSoundButton}}) {
    for (engine::Vec2 button : letter) morse.push_back(ScriptedPlay::Tap(t += 0.2, button));
    t += MorseUnlock::CHEAT_LETTER_TIME + 0.3;
  }
  ASSERT_TRUE(play.Play(
      morse, [] { return Catalogue().isDebugMode; }, 10))
      << "the debug code did not unlock";
  ASSERT_NE(Catalogue().terminal.Get(), nullptr);
  EXPECT_TRUE(MaxMediation::Instance()->IsAdsTurnedOff()) << "developer mode turns the ads off";
  EXPECT_NE(Catalogue().terminal->FindCommand("ads_status"), nullptr) << "the stand-ins' commands are in the console";

  // Back to the result screen, Next (no ad in developer mode) to the second level.
  auto* first = dynamic_cast<BaseGame::BaseGame*>(Catalogue().currentGame.Get());
  ASSERT_TRUE(play.Play(json::array({ScriptedPlay::Tap(0.1, kSettingsClose)}),
                        [] { return ActiveView<ResultView>() && ViewsSettled() && !ActiveView<SettingView>(); }));
  ASSERT_TRUE(RunUntil(
      engine, [] { return ActiveView<ResultView>()->nextButton->interactable; }, 30));
  ASSERT_TRUE(play.Play(json::array({ScriptedPlay::Tap(0.1, kResultNext)}), [first] {
    return RunningGame() && RunningGame() != first && ActiveView<GameView>();
  })) << "the second level never began";
  GameView* view = ActiveView<GameView>();
  EXPECT_EQ(view->levelName, "LegSpin_2");

  // The backtick key opens the drawn console: its dark panel covers the
  // title, which shows until then.
  constexpr engine::Color32 kTitle{0x2E, 0x3A, 0x59, 255}, kConsolePanel{0x10, 0x15, 0x22, 255};
  EXPECT_LE(distanceFrom(195, 1210, kTitle), 24) << "the title before the console opens";
  engine::Console* console = Catalogue().terminal.Get();
  engine::ConsoleView* drawn = console->gameObject().GetComponentInChildren<engine::ConsoleView>();
  ASSERT_NE(drawn, nullptr) << "no console view over the developer console";
  ASSERT_TRUE(play.Play(json::array({ScriptedPlay::Key(0.1, "backquote")}), [console] { return console->IsOpen(); }));
  EXPECT_TRUE(drawn->panel->activeInHierarchy());
  EXPECT_LE(distanceFrom(195, 1210, kConsolePanel), 24) << "the console's panel over the title";

  // hide_hud empties the title and hides retry and skip; show_hud brings them back.
  ASSERT_TRUE(play.Play(ScriptedPlay::Command(0.1, "hide_hud"), [] { return true; }));
  EXPECT_EQ(Title(), "");
  EXPECT_FALSE(view->SkipButton->gameObject().activeSelf());
  EXPECT_FALSE(view->ResetButton->gameObject().activeSelf());
  ASSERT_TRUE(play.Play(ScriptedPlay::Command(0.1, "show_hud"), [] { return true; }));
  EXPECT_NE(Title().find('2'), std::string::npos) << Title();
  EXPECT_TRUE(view->SkipButton->gameObject().activeSelf());

  // next ends the running level with a win.
  BaseGame::BaseGame* second = RunningGame();
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(play.Play(
      ScriptedPlay::Command(0.1, "next"), [second] { return second->HasWon(); }, 10))
      << "next did not end the level; console log: " << (console->lines().empty() ? "" : console->lines().back());
  EXPECT_EQ(console->lines().front(), "> hide_hud");

  // The backtick key closes it again.
  ASSERT_TRUE(play.Play(json::array({ScriptedPlay::Key(0.1, "backquote")}), [console] { return !console->IsOpen(); }));
  EXPECT_FALSE(drawn->panel->activeInHierarchy());
  EXPECT_LE(distanceFrom(195, 1210, kTitle), 24) << "the title again once the console is closed";

  // The Morse code pressed music three times and sound three times: both
  // are off now. Leaving the program (the desktop's close) stores them, as
  // a phone's pause would.
  ASSERT_FALSE(SoundSystem::Instance()->IsMusicEnable());
  ASSERT_FALSE(SoundSystem::Instance()->IsSFXEnable());
  EXPECT_FALSE(Lumetta::OfflineData::ContainsKey(Lumetta::OfflineKeys::AUDIO_SETTING)) << "stored before the quit";
  drawgame::EndRun(engine);
  const json stored = json::parse(Lumetta::OfflineData::GetString(Lumetta::OfflineKeys::AUDIO_SETTING, "{}"));
  EXPECT_EQ(stored.value("musicEnabled", true), false) << stored.dump();
  EXPECT_EQ(stored.value("sfxEnabled", true), false) << stored.dump();
}

}  // namespace

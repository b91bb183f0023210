// The whole game in-process against the local API server, whose answer to
// the first configuration request comes after the request's time-out: the
// boot goes on with the packaged default and the game view starts playing
// it. When the connection check on regaining focus later brings the
// server's configuration, the level list is rebuilt under the running level:
// the level keeps playing as it was, and the levels after it follow the new
// list.
//
// The game's services are process-wide singletons, so this executable boots
// the game once.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "appcore/OfflineData.h"
#include "engine/core/engine.h"
#include "engine/scene/scene_manager.h"
#include "levelflow/GameView.h"
#include "levelflow/ResultView.h"
#include "play/BaseGame.h"
#include "services/config/RemoteConfig.h"
#include "services/util/SaveFiles.h"
#include "tests/play_e2e/GameFiles.h"
#include "tests/play_e2e/InProcessGame.h"
#include "tests/program_support/ApiServerProcess.h"
#include "tests/program_support/DrawgameRun.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
using Lumetta::GameApplication;
using Lumetta::OfflineData;
using Levels = std::vector<std::string>;
using nlohmann::json;

// Wall time each waiting frame leaves to the HTTP transfers and the server.
constexpr std::chrono::milliseconds kNetworkPause(2);

GameApplication& Catalogue() { return *GameApplication::Instance(); }

BaseGame::BaseGame* RunningGame() {
  if (!GameApplication::HasInstance()) return nullptr;
  auto* game = dynamic_cast<BaseGame::BaseGame*>(Catalogue().currentGame.Get());
  return game && game->IsRunning() ? game : nullptr;
}

template <class View>
View* ActiveView() {
  UIManager* views = UIManager::Instance();
  return views ? views->GetActiveView<View>(UILayer::FOREGROUND) : nullptr;
}

// The text the player sees on the game view's title.
std::string Title() {
  GameView* view = ActiveView<GameView>();
  engine::Transform* title = view ? view->transform().Find("Title") : nullptr;
  engine::Text* label = title ? title->gameObject().GetComponentInChildren<engine::Text>() : nullptr;
  return label ? label->text : "";
}

// Wins the running level the way every win rule does, taps Next on the
// result screen once it allows it, and runs until the next level plays.
BaseGame::BaseGame* WinAndGoOn(engine::Engine& engine) {
  BaseGame::BaseGame* won = RunningGame();
  if (!won) return nullptr;
  won->SetWin();
  auto nextAllowed = [] {
    ResultView* result = ActiveView<ResultView>();
    return result && result->nextButton && result->nextButton->interactable;
  };
  if (!RunUntil(engine, nextAllowed, 30, kNetworkPause)) return nullptr;
  ActiveView<ResultView>()->OnNextClicked();
  if (!RunUntil(
          engine, [won] { return RunningGame() && RunningGame() != won && ActiveView<GameView>(); }, 30, kNetworkPause))
    return nullptr;
  return RunningGame();
}

// The one event named `name` the server stored, once the upload brought it.
json StoredEvent(engine::Engine& engine, const ApiServerProcess& server, const std::string& name) {
  RunUntil(
      engine, [&] { return !server.Events(name).empty(); }, 30, std::chrono::milliseconds(5));
  const json events = server.Events(name);
  EXPECT_EQ(events.size(), 1u) << name << ": " << events.dump();
  return events.size() == 1 ? events[0] : json::object();
}

fs::path WriteJson(const fs::path& file, const json& value) {
  std::ofstream(file) << value.dump();
  return file;
}

TEST(LateConfiguration, ArrivingWhileALevelPlaysKeepsItAndTheNextLevelFollowsTheNewList) {
  const Levels packaged = {"LegSpin_1", "LegSpin_2", "LegSpin_4"};
  const Levels online = {"LegSpin_1", "LegSpin_2", "LegSpin_3", "LegSpin_4"};
  const fs::path folder = FreshTestFolder();
  const fs::path data = folder / "game";
  ApiServerProcess server(folder / "server",
                          WriteJson(folder / "server-v1.json", {{"cfgId", "server-v1"}, {"levelsData", online}}));
  ASSERT_NE(server.Port(), 0) << "the API server printed no ready line";
  // Beyond the request's 5-second time-out; later requests are answered at once.
  ASSERT_TRUE(SetServerFault(server, "rc/config", "delay=8000,first=1"));
  const fs::path package = PackageWithConfig(
      folder, WriteJson(folder / "packaged.json", {{"cfgId", "packaged-default"}, {"levelsData", packaged}}));

  UseGameFolders(package, data);
  engine::Engine engine(engine::EngineSettings{.virtualTime = true, .fps = 60, .seed = 1});
  std::string error;
  ASSERT_TRUE(PrepareGame(package, server.BaseUrl(), error)) << error;
  ASSERT_NE(engine::SceneManager::Get().LoadScene("Boot"), nullptr);

  // The boot stops waiting at the time-out: the packaged default is played and cached.
  ASSERT_TRUE(RunUntil(
      engine, [] { return RunningGame() && ActiveView<GameView>(); }, 600, kNetworkPause))
      << "the first level never began";
  ASSERT_FALSE(Lumetta::SDK::RemoteConfig::Instance().IsOnlineConfigLoaded());
  ASSERT_TRUE(Catalogue().levelList);
  EXPECT_EQ(*Catalogue().levelList, packaged);
  EXPECT_EQ(Lumetta::Utils::LoadFile<Lumetta::SDK::GameConfig>("save.bin").levelsData, packaged);
  EXPECT_EQ(OfflineData::GetString("ConfigURL", "<absent>"), "");

  // The first level is won in this run, so the rebuilt list no longer holds it.
  BaseGame::BaseGame* playing = WinAndGoOn(engine);
  ASSERT_NE(playing, nullptr) << "the second level never began";
  GameView* view = ActiveView<GameView>();
  ASSERT_EQ(view->levelName, "LegSpin_2");
  const std::string title = Title();
  EXPECT_NE(title.find('2'), std::string::npos) << "title: " << title;

  // Regaining focus with the network checks the configuration again, and the server's arrives.
  engine.SendApplicationFocus(true);
  ASSERT_TRUE(RunUntil(
      engine, [&] { return Catalogue().levelList && *Catalogue().levelList == online; }, 120, kNetworkPause))
      << "the server's configuration never arrived";
  RunUntil(
      engine, [] { return false; }, 1, kNetworkPause);  // a second more: long enough for any reload to start

  EXPECT_EQ(RunningGame(), playing) << "the same level object plays on";
  EXPECT_EQ(ActiveView<GameView>(), view);
  EXPECT_EQ(view->levelName, "LegSpin_2");
  EXPECT_FALSE(view->IsLoadingLevel());
  EXPECT_EQ(view->state, GameView::State::RUN);
  EXPECT_EQ(Title(), title);
  // The catalogue agrees with what is played: what a win records and what follows depend on it.
  EXPECT_EQ(Catalogue().GetLevelName(), "LegSpin_2");
  EXPECT_EQ(Catalogue().GetLevelNumber(), 2);
  EXPECT_EQ(Catalogue().GetLevelIndex(), 2);
  EXPECT_EQ(Lumetta::Utils::LoadFile<Lumetta::SDK::GameConfig>("save.bin").levelsData, online);
  EXPECT_EQ(OfflineData::GetString("ConfigURL", ""), server.BaseUrl() + "config/files/server-v1.json");
  EXPECT_EQ(OfflineData::GetString("CFGID", ""), "server-v1");

  // Winning it records it and goes on with the level after it in the new list.
  playing = WinAndGoOn(engine);
  ASSERT_NE(playing, nullptr) << "the third level never began";
  EXPECT_EQ(view->levelName, "LegSpin_3");
  EXPECT_NE(Title().find('3'), std::string::npos) << "title: " << Title();
  EXPECT_EQ(FinishedLevels(data, online), (Levels{"LegSpin_1", "LegSpin_2"}));

  // The server's store: the level started under the default, won, and the next one under the new id.
  const json secondStart = StoredEvent(engine, server, "level_attempts_2");
  EXPECT_EQ(secondStart.value("value", ""), "LegSpin_2");
  EXPECT_EQ(secondStart.value("cfgId", ""), "packaged-default");
  EXPECT_EQ(StoredEvent(engine, server, "completed_level_2").value("value", ""), "LegSpin_2");
  const json thirdStart = StoredEvent(engine, server, "level_attempts_3");
  EXPECT_EQ(thirdStart.value("value", ""), "LegSpin_3");
  EXPECT_EQ(thirdStart.value("cfgId", ""), "server-v1");
}

}  // namespace

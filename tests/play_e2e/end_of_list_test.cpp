// The whole game in-process over a two-level list: winning the last
// unfinished level shows the result screen with the come-back text and no
// Next, loads nothing and does not record that level. The game's services
// are process-wide singletons, so this executable boots the game once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "levelflow/GameView.h"
#include "levelflow/ResultView.h"
#include "localisation/Localization.h"
#include "play/BaseGame.h"
#include "tests/play_e2e/GameFiles.h"
#include "tests/play_e2e/InProcessGame.h"
#include "tests/program_support/DrawgameRun.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;
using Lumetta::GameApplication;

BaseGame::BaseGame* RunningGame() {
  auto* game = dynamic_cast<BaseGame::BaseGame*>(GameApplication::Instance()->currentGame.Get());
  return game && game->IsRunning() ? game : nullptr;
}

template <class View>
View* ActiveView() {
  UIManager* views = UIManager::Instance();
  return views ? views->GetActiveView<View>(UILayer::FOREGROUND) : nullptr;
}

TEST(EndOfList, TheLastLevelsResultScreenSaysComeBackAndOffersNoNext) {
  const std::vector<std::string> levels = {"LegSpin_1", "LegSpin_2"};
  const fs::path folder = FreshTestFolder();
  const fs::path package = PackageWithLevels(folder, levels);
  OfflineGame game(package, folder / "game");
  ASSERT_TRUE(game.Ready()) << game.error();
  engine::Engine& engine = game.engine();
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(RunUntil(
      engine, [] { return RunningGame() && ActiveView<GameView>(); }, 120));

  // The first level: its result screen offers Next once the second level is loaded.
  BaseGame::BaseGame* first = RunningGame();
  first->SetWin();
  ASSERT_TRUE(RunUntil(
      engine, [] { return ActiveView<ResultView>() && ActiveView<ResultView>()->nextButton->interactable; }, 30));
  EXPECT_NE(ActiveView<ResultView>()->endContentID, "UI_COMEBACKTOMOROW");
  ActiveView<ResultView>()->OnNextClicked();
  ASSERT_TRUE(RunUntil(
      engine, [first] { return RunningGame() && RunningGame() != first; }, 60));
  GameView* view = ActiveView<GameView>();
  ASSERT_EQ(view->levelName, "LegSpin_2");
  EXPECT_TRUE(GameApplication::Instance()->IsAtEndLevel());

  // The last one: the come-back text, nothing loading, Next never enabled.
  RunningGame()->SetWin();
  ASSERT_TRUE(RunUntil(
      engine, [] { return ActiveView<ResultView>() && UIManager::Instance()->IsReady(); }, 30));
  RunUntil(
      engine, [] { return false; }, 10);  // long past any level load
  ResultView* result = ActiveView<ResultView>();
  EXPECT_EQ(result->endContentID, "UI_COMEBACKTOMOROW");
  EXPECT_EQ(result->endContent->text, Localization::GetTextWithID("UI_COMEBACKTOMOROW"));
  EXPECT_NE(result->endContent->text, "UI_COMEBACKTOMOROW") << "a text of the language file";
  EXPECT_FALSE(result->nextButton->interactable);
  EXPECT_FALSE(view->IsLoadingLevel());
  EXPECT_EQ(view->levelName, "LegSpin_2");
  EXPECT_EQ(FinishedLevels(folder / "game", levels), std::vector<std::string>{"LegSpin_1"})
      << "the last unfinished level stays unfinished";
}

}  // namespace

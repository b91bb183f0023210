// The whole game in-process from a first start without a server: the splash
// stays at least three seconds from the start of the boot before the game
// view is pushed, even though nothing else keeps the boot that long. The game's services are
// process-wide singletons, so this executable boots the game once.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "levelflow/GameView.h"
#include "screens/SplashScreen.h"
#include "tests/play_e2e/GameFiles.h"
#include "tests/play_e2e/InProcessGame.h"
#include "tests/program_support/DrawgameRun.h"
#include "ui/UIManager.h"

namespace {

namespace fs = std::filesystem;

template <class View>
View* ActiveView(UILayer layer) {
  UIManager* views = UIManager::Instance();
  return views ? views->GetActiveView<View>(layer) : nullptr;
}

TEST(SplashTime, TheGameViewIsPushedThreeSecondsAfterTheBootBeganAtTheEarliest) {
  const fs::path folder = FreshTestFolder();
  const fs::path package = PackageWithLevels(folder, {"LegSpin_1", "LegSpin_2"});
  OfflineGame game(package, folder / "game");
  ASSERT_TRUE(game.Ready()) << game.error();
  engine::Engine& engine = game.engine();
  ASSERT_TRUE(game.Boot());

  // The boot's clock starts before the splash is pushed, on the first frames.
  ASSERT_TRUE(RunUntil(
      engine, [] { return ActiveView<SplashScreen>(UILayer::OVERLAY) != nullptr; }, 10));
  ASSERT_TRUE(RunUntil(
      engine, [&engine] { return !engine.FindObjectsOfType<GameView>().empty(); }, 30))
      << "the game view was never pushed";
  const double gameViewPushed = engine.time().unscaledTime;
  EXPECT_GE(gameViewPushed, 3.0) << "the splash's three seconds";
  EXPECT_LT(gameViewPushed, 3.5) << "an offline boot waits for nothing else";
  EXPECT_NE(ActiveView<SplashScreen>(UILayer::OVERLAY), nullptr) << "the splash goes only after the game view is up";
  ASSERT_TRUE(RunUntil(
      engine, [] { return UIManager::Instance()->IsLayerEmpty(UILayer::OVERLAY); }, 30));
}

}  // namespace

// The whole game in-process from a first start without a server: once the
// boot is done, the sketch game's model has been read and built on a worker,
// so the first sketch level takes it without touching the file. The game's
// services are process-wide singletons, so this executable boots the game once.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/boot/Boot.h"
#include "engine/core/engine.h"
#include "recognition/sketch/TensorModel.h"
#include "tests/play_e2e/GameFiles.h"
#include "tests/play_e2e/InProcessGame.h"
#include "tests/program_support/DrawgameRun.h"

namespace {

namespace fs = std::filesystem;

TEST(PreparedModel, TheBootBuildsTheSketchModelForTheFirstSketchLevel) {
  const fs::path folder = FreshTestFolder();
  const fs::path package = PackageWithLevels(folder, {"LegSpin_1", "DrawAI_1"});
  OfflineGame game(package, folder / "game");
  ASSERT_TRUE(game.Ready()) << game.error();
  engine::Engine& engine = game.engine();
  ASSERT_TRUE(game.Boot());
  ASSERT_TRUE(RunUntil(
      engine, [] { return Lumetta::Boot::Instance() && Lumetta::Boot::Instance()->IsBootLoaded(); }, 30));

  TensorModel::WaitForBackgroundPreparation();
  fs::remove(package / TensorModel::MODEL_NAME);  // a link into the built package: the package stays whole
  TensorModel firstSketchLevel;
  firstSketchLevel.LoadModel(TensorModel::MODEL_NAME);
  EXPECT_TRUE(firstSketchLevel.HasInterpreter()) << "built during the boot";
}

}  // namespace

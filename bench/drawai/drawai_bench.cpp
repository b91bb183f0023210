// The guessing frame of the first shipped DrawAI level on the headless
// engine (virtual clock, null renderer): the finger lift over a drawn circle
// crops the drawing, makes the classifier's image
// from the stamps, classifies it and shows the answer. Every iteration is a
// fresh lift after the cool-down, with the answer not yet given.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/touch_script.h"
#include "engine/platform/data_paths.h"
#include "engine/scene/scene_index.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/event_data.h"
#include "games/drawai/Game.h"
#include "main/EngineSetup.h"
#include "main/GameSetup.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(DG_BINARY_DIR) / "content";

engine::PointerEventData FingerAt(engine::Vec2 world) {
  engine::PointerEventData e;
  e.pointerId = 0;
  e.pointerPressRaycast.worldPosition = e.pointerCurrentRaycast.worldPosition = {world, 0};
  return e;
}

void BM_DrawAIGuessFrame(benchmark::State& state) {
  engine::Engine engine{engine::EngineSettings{.virtualTime = true}};
  engine::SetPackageDataPath(kContent);
  engine::SceneIndex::SetPackageRoot(kContent.string());
  drawgame::RegisterEngineTypes();
  drawgame::RegisterGameTypes();
  drawgame::AddEngineSystems();
  drawgame::LoadPackageSettings(kContent.string());
  engine::SceneManager::Get().LoadScene("DrawAI_1");
  const auto games = engine.FindObjectsOfType<DrawAI::Game>();
  if (games.size() != 1 || !games.front()->tensorModel || !games.front()->tensorModel->HasInterpreter()) {
    state.SkipWithError("DrawAI_1: no game with a working classifier");
    return;
  }
  DrawAI::Game& game = *games.front();
  game.BeginGame(false);
  engine.RunFrames(2);
  // A circle of radius 4 world units, lifted at its last point.
  engine::PointerEventData finger = FingerAt({4, 0});
  game.OnTouchDown(&finger);
  for (int i = 1; i <= 60; ++i) {
    const float a = float(i) / 60.0f * 6.2831853f;
    finger = FingerAt({4.0f * std::cos(a), 4.0f * std::sin(a)});
    game.OnTouchDrag(&finger);
  }
  for (auto _ : state) {
    game.ticker = 0;
    game.isCorrect = false;
    game.tickerWin = DrawAI::Game::WIN_TIMER;  // a right answer must not end the level
    // The finger stays where the circle ended: its lift paints nothing new.
    game.isDrawing = game.isTouchInside = false;
    game.OnTouchUp(&finger);
    benchmark::DoNotOptimize(game.isCorrect);
  }
}
BENCHMARK(BM_DrawAIGuessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

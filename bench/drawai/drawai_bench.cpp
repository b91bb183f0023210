// The guessing frame of the first shipped DrawAI level on the headless
// engine (virtual clock, null renderer): the finger lift over a drawn circle
// crops the drawing, makes the classifier's image
// from the stamps, classifies it and shows the answer. Every iteration is a
// fresh lift after the cool-down, with the answer not yet given.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/level_support/BenchLevel.h"
#include "engine/ui/event_data.h"
#include "games/drawai/Game.h"

namespace {

engine::PointerEventData FingerAt(engine::Vec2 world) {
  engine::PointerEventData e;
  e.pointerId = 0;
  e.pointerPressRaycast.worldPosition = e.pointerCurrentRaycast.worldPosition = {world, 0};
  return e;
}

void BM_DrawAIGuessFrame(benchmark::State& state) {
  BenchLevel level;
  std::string error;
  DrawAI::Game* begun = level.Begin<DrawAI::Game>("DrawAI_1", error);
  if (!begun || !begun->tensorModel || !begun->tensorModel->HasInterpreter()) {
    state.SkipWithError(error.empty() ? "DrawAI_1: no working classifier" : error.c_str());
    return;
  }
  DrawAI::Game& game = *begun;
  level.engine().RunFrames(2);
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

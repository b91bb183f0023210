// The sketch classifier's cost per finger lift on the calling thread, which
// waits for XNNPACK's shared worker threads.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "games/drawai/SketchCanvas.h"
#include "recognition/sketch/TensorModel.h"

namespace {

// A circle of radius 4 world units, as a player would draw it.
std::vector<std::vector<engine::Vec2>> CircleDrawing() {
  std::vector<engine::Vec2> stroke;
  for (int i = 0; i <= 60; ++i) {
    const float a = float(i) / 60.0f * 6.2831853f;
    stroke.emplace_back(4.0f * std::cos(a), 4.0f * std::sin(a));
  }
  return {stroke};
}

TensorModel& LoadedModel() {
  static TensorModel model;
  static const bool loaded = [] {
    model.bgColor = DrawAI::SketchCanvas::CLASSIFIER_BACKGROUND;
    model.LoadModel(TensorModel::MODEL_NAME);
    model.InitOutput();
    return true;
  }();
  (void)loaded;
  return model;
}

// Tensor fill from the 64 x 64 image, inference, best class and answer.
void BM_Classify(benchmark::State& state) {
  TensorModel& model = LoadedModel();
  if (!model.HasInterpreter()) {
    state.SkipWithError("no model");
    return;
  }
  const engine::Texture image = DrawAI::RenderDrawing(CircleDrawing());
  bool correct = false;
  model.OnPredictionReponseEvent.Add([&](const std::string&, bool isCorrect) { correct = isCorrect; });
  for (auto _ : state) {
    model.PredictClass(&image, "circle");
    benchmark::DoNotOptimize(correct);
  }
}
BENCHMARK(BM_Classify)->Unit(benchmark::kMicrosecond);

// The drawing to classifier image: the stamps along the strokes, the crop
// rectangle, and the image worked out from the stamps (no canvas texture).
void BM_RenderDrawing(benchmark::State& state) {
  const auto drawing = CircleDrawing();
  for (auto _ : state) benchmark::DoNotOptimize(DrawAI::RenderDrawing(drawing));
}
BENCHMARK(BM_RenderDrawing)->Unit(benchmark::kMicrosecond);

// What entering a sketch level costs the main thread: the level's model
// component loads the packaged model. The first level reads and builds it
// (a component destroyed without ending its game keeps nothing behind)...
void BM_LoadModelFirstLevel(benchmark::State& state) {
  for (auto _ : state) {
    TensorModel model;
    model.LoadModel(TensorModel::MODEL_NAME);
    if (!model.HasInterpreter()) state.SkipWithError("no model");
  }
}
BENCHMARK(BM_LoadModelFirstLevel)->Unit(benchmark::kMicrosecond);

// ...unless start-up prepared it on a worker, as the game does: then the
// first level only takes it...
void BM_LoadModelPreparedFirstLevel(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    TensorModel::PrepareInBackground(TensorModel::MODEL_NAME);
    TensorModel::WaitForBackgroundPreparation();
    auto model = std::make_unique<TensorModel>();
    state.ResumeTiming();
    model->LoadModel(TensorModel::MODEL_NAME);
    state.PauseTiming();
    if (!model->HasInterpreter()) state.SkipWithError("no model");
    model.reset();  // destroyed without ending its game: the next round prepares again
    state.ResumeTiming();
  }
}
// A fixed count: each round builds the model untimed, which the timed microseconds would multiply.
BENCHMARK(BM_LoadModelPreparedFirstLevel)->Unit(benchmark::kMicrosecond)->Iterations(40);

// ...and every later level takes the interpreter the previous one kept.
void BM_LoadModelLaterLevel(benchmark::State& state) {
  for (auto _ : state) {
    TensorModel model;
    model.LoadModel(TensorModel::MODEL_NAME);
    if (!model.HasInterpreter()) state.SkipWithError("no model");
    model.EndGame();
  }
}
BENCHMARK(BM_LoadModelLaterLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

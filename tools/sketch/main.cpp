// sketch: inspects the sketch model and classifies drawings with it.
//
//   sketch info [--model FILE]       tensor shapes and parameter count
//   sketch classify [--model FILE]   one JSON drawing per stdin line
//                                    ({"strokes": [[[x, y], ...], ...]}, any
//                                    units, y up; optional "target": word);
//                                    prints "class<TAB>score" per line, plus
//                                    "<TAB>correct" or "<TAB>wrong" with a target
//
// Without --model the game's packaged "models/model_middle" is used. Drawings
// are rendered exactly as the DrawAI game renders them.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "drawing_json.h"
#include "engine/nn/interpreter.h"
#include "engine/nn/model_reader.h"
#include "engine/platform/data_paths.h"
#include "games/drawai/SketchCanvas.h"
#include "recognition/sketch/TensorModel.h"

namespace {

// A path that cannot be opened gives an empty vector and no error here, so callers see it only as
// model data of zero length.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A comma goes before every dimension but the first: {1, 28, 28} becomes "[1, 28, 28]", and an
// empty shape "[]".
std::string ShapeText(const std::vector<int>& shape) {
  std::string text = "[";
  for (size_t i = 0; i < shape.size(); ++i) text += (i ? ", " : "") + std::to_string(shape[i]);
  return text + "]";
}

int Info(const std::string& modelPath) {
  const auto bytes = ReadFile(modelPath);
  std::string error;
  auto graph = engine::nn::ReadModel(bytes, error);
  // Without a graph this step is skipped, so `error` still holds the reader's message and the one
  // check below covers both stages.
  auto interpreter = graph ? engine::nn::Interpreter::Create(graph, error) : nullptr;
  if (!interpreter) {
    std::fprintf(stderr, "sketch: %s: %s\n", modelPath.c_str(), error.c_str());
    return 1;
  }
  std::printf("model: %s (%zu bytes)\n", modelPath.c_str(), bytes.size());
  if (!graph->description.empty()) std::printf("description: %s\n", graph->description.c_str());
  for (int i = 0; i < interpreter->InputCount(); ++i) {
    std::printf("input %d: %s float32 %s\n", i, interpreter->Input(i).name.c_str(),
                ShapeText(interpreter->Input(i).shape).c_str());
  }
  for (int i = 0; i < interpreter->OutputCount(); ++i) {
    std::printf("output %d: %s float32 %s\n", i, interpreter->Output(i).name.c_str(),
                ShapeText(interpreter->Output(i).shape).c_str());
  }
  std::printf("operators: %zu\nparameters: %lld\n", graph->ops.size(), static_cast<long long>(graph->ParameterCount()));
  return 0;
}

// Loads the model once and reuses it for each stdin line. Returns 1 only when there is no
// interpreter; rejected drawings leave the result at 0.
int Classify(const std::string& modelPath) {
  TensorModel model;
  model.bgColor = DrawAI::SketchCanvas::CLASSIFIER_BACKGROUND;
  if (modelPath.empty()) model.LoadModel(TensorModel::MODEL_NAME);
  else model.LoadModelData(ReadFile(modelPath));
  model.InitOutput();
  if (!model.HasInterpreter()) return 1;

  const PredefinedCatalog catalog;
  std::string line;
  // The increment also runs on `continue`, so rejected lines are counted and `number` matches the
  // input's own line numbers.
  for (int number = 1; std::getline(std::cin, line); ++number) {
    std::string error;
    const auto drawing = ParseDrawing(line, error);
    if (!drawing) {
      std::fprintf(stderr, "sketch: stdin line %d: %s\n", number, error.c_str());
      // The reason goes to stderr, but stdout still gets a line, which keeps the nth result paired
      // with the nth drawing.
      std::printf("error\n");
      continue;
    }
    bool correct = false;
    // The handler writes to this iteration's `correct` by reference, so it must be removed before
    // the iteration ends. The verdict counts only if the event fires inside PredictClass;
    // otherwise it stays false.
    const auto id =
        model.OnPredictionReponseEvent.Add([&](const std::string&, bool isCorrect) { correct = isCorrect; });
    const engine::Texture image = DrawAI::RenderDrawing(drawing->strokes);
    model.PredictClass(&image, drawing->target);
    model.OnPredictionReponseEvent.Remove(id);
    const auto scores = model.Output();
    // The first of equal scores wins: {0.1, 0.7, 0.7} gives 1. The same index picks the catalog
    // entry, so catalog order must match the model's output order.
    const int best = int(std::max_element(scores.begin(), scores.end()) - scores.begin());
    const std::string_view entry = catalog.GetCatalogs()[best];
    // Prints the entry up to its first comma, or whole if it has none. The explicit length is
    // needed because a string_view need not end in a null.
    std::printf("%.*s\t%.4f", int(entry.find(',') == std::string_view::npos ? entry.size() : entry.find(',')),
                entry.data(), scores[best]);
    if (!drawing->target.empty()) std::printf("\t%s", correct ? "correct" : "wrong");
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}

// Returns 2, so a wrong command line can be told from a model that failed to load, which gives 1.
int Usage() {
  std::fprintf(stderr, "usage: sketch info [--model FILE]\n       sketch classify [--model FILE] < drawings.jsonl\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  std::string modelPath;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // A trailing --model with no value falls through to the usage text; if the option is repeated,
    // the last one wins.
    if (arg == "--model" && i + 1 < argc) modelPath = argv[++i];
    else return Usage();
  }
  if (command == "info") {
    // Info reads a file itself and needs a full path, while Classify takes the empty path as its
    // cue to load by model name.
    return Info(modelPath.empty() ? (engine::PackageDataPath() / TensorModel::MODEL_NAME).string() : modelPath);
  }
  if (command == "classify") return Classify(modelPath);
  return Usage();
}

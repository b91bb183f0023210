#include "recognition/sketch/TensorModel.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <stdexcept>

#include "engine/core/type_registry.h"
#include "engine/render/texture.h"
#include "services/util/Logger.h"
#include "services/util/PackagedData.h"

using Lumetta::Utilities::Logger;

namespace {

constexpr int INPUT_SIZE = 64;
constexpr int INPUT_SHAPE[] = {1, INPUT_SIZE, INPUT_SIZE, 1};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

std::string BeforeFirstComma(const std::string& text) { return text.substr(0, text.find(',')); }

// A model built for [1, 64, 64, 1] input, or the errors that kept it from
// being built. Made on any thread; the errors are logged on the main thread.
struct BuiltModel {
  std::unique_ptr<TensorFlowLite::Interpreter> interpreter;
  std::vector<std::string> errors;
};

// The whole file in one read (the model is a few megabytes); empty, with an
// error noted, when it cannot be read.
std::vector<uint8_t> ReadPackagedFile(const std::optional<std::filesystem::path>& path, BuiltModel& built) {
  if (!path) return {};
  std::ifstream in(*path, std::ios::binary | std::ios::ate);
  std::vector<uint8_t> bytes;
  if (in) bytes.resize(static_cast<size_t>(in.tellg()));
  if (!in || !in.seekg(0) || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
    built.errors.push_back("cannot read the model file " + path->string());
    return {};
  }
  return bytes;
}

void Build(std::vector<uint8_t> modelData, BuiltModel& built) {
  try {
    auto loaded = std::make_unique<TensorFlowLite::Interpreter>(std::move(modelData));
    loaded->ResizeInputTensor(0, INPUT_SHAPE);
    loaded->AllocateTensors();
    built.interpreter = std::move(loaded);
  } catch (const std::exception& e) {
    built.errors.push_back(e.what());
  }
}

// No file (or an unreadable one) builds from no bytes, which fails as any bad model does.
BuiltModel ReadAndBuild(const std::optional<std::filesystem::path>& path) {
  BuiltModel built;
  Build(ReadPackagedFile(path, built), built);
  return built;
}

// The interpreter of `built` (none when it failed), its errors logged.
std::unique_ptr<TensorFlowLite::Interpreter> Logged(BuiltModel&& built) {
  for (const std::string& error : built.errors) Logger::Error(error, TensorModel::LOG_TAG);
  return std::move(built.interpreter);
}

// The built interpreter of a packaged model file, kept for the next level
// that loads the same file: reading and building the model costs
// milliseconds of the frame that enters the level, and levels of the sketch
// game come back again and again. A level gives its interpreter back at its
// end; PrepareInBackground builds the first one on a worker ahead of time.
// An interpreter holds no state between predictions. Main thread.
struct KeptModel {
  std::string path;
  std::unique_ptr<TensorFlowLite::Interpreter> interpreter;
  std::future<BuiltModel> building;  // a background build not taken yet
};

KeptModel& Kept() {
  static KeptModel kept;
  return kept;
}

}  // namespace

void TensorModel::Awake() {
  LoadModel(MODEL_NAME);
  InitOutput();
}

void TensorModel::PrepareInBackground(const std::string& modelName) {
  const auto path = Lumetta::Utils::PackagedPath(modelName);
  KeptModel& kept = Kept();
  if (!path || (kept.path == path->string() && (kept.interpreter || kept.building.valid()))) return;
  kept = {path->string(), nullptr, std::async(std::launch::async, ReadAndBuild, path)};
}

void TensorModel::WaitForBackgroundPreparation() {
  if (Kept().building.valid()) Kept().building.wait();
}

void TensorModel::LoadModel(const std::string& modelName) {
  interpreter.reset();
  loadedModelPath.clear();
  const auto path = Lumetta::Utils::PackagedPath(modelName);
  KeptModel& kept = Kept();
  const bool isKept = path && kept.path == path->string();
  if (isKept && kept.interpreter) {
    interpreter = std::move(kept.interpreter);
  } else if (isKept && kept.building.valid()) {
    interpreter = Logged(kept.building.get());  // the build has usually finished long before the level
  } else {
    interpreter = Logged(ReadAndBuild(path));
  }
  if (interpreter && path) loadedModelPath = path->string();
}

void TensorModel::LoadModelData(std::vector<uint8_t> modelData) {
  BuiltModel built;
  Build(std::move(modelData), built);
  interpreter = Logged(std::move(built));
  loadedModelPath.clear();
}

void TensorModel::InitOutput() { output.assign(1, {}); }

std::span<const float> TensorModel::Output() const {
  if (output.empty()) return {};
  return output[0];
}

std::vector<float> TensorModel::ImageToTensor(const engine::Texture& image) const {
  const int width = image.Width(), height = image.Height();
  const engine::Color32 background = engine::Color32::FromColor(bgColor);
  std::vector<float> tensor(size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // -min(luminance, 1) of white (background) or black (ink): -1 or a negative zero.
      const bool isBackground = image.GetPixel(x, y) == background;
      tensor[size_t(height - 1 - y) * width + x] = isBackground ? -1.0f : -0.0f;
    }
  }
  return tensor;
}

TensorModel::Answer TensorModel::Judge(std::span<const float> scores, const std::string& itemName) const {
  const int best = int(std::max_element(scores.begin(), scores.end()) - scores.begin());
  const std::string label = Lower(catalogs.GetCatalogs()[best]);
  if (label.find(Lower(itemName)) != std::string::npos) return {best, BeforeFirstComma(itemName), true};
  return {best, BeforeFirstComma(label), false};
}

void TensorModel::PredictClass(const engine::Texture* image, const std::string& itemName) {
  if (!image || !interpreter || output.empty()) return;
  Answer answer;
  try {
    interpreter->SetInputTensorData(0, ImageToTensor(*image));
    interpreter->Invoke();
    interpreter->GetOutputTensorData(0, output[0]);
    answer = Judge(output[0], itemName);
  } catch (const std::exception& e) {
    Logger::Error(e.what(), LOG_TAG);
    return;
  }
  if (answer.correct && successHaptic) successHaptic();
  OnPredictionReponseEvent.Invoke(answer.word, answer.correct);
}

void TensorModel::EndGame() {
  if (interpreter && !loadedModelPath.empty()) {
    Kept() = {loadedModelPath, std::move(interpreter), {}};
  } else if (interpreter) {
    interpreter->Dispose();
  }
  interpreter.reset();
  loadedModelPath.clear();
  output.clear();
}

void RegisterSketchTypes() {
  engine::RegisterComponent<TensorModel>("TensorModel").Field("bgColor", &TensorModel::bgColor);
}

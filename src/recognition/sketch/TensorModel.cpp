#include "recognition/sketch/TensorModel.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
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

// The whole file in one read (the model is a few megabytes).
std::vector<uint8_t> ReadPackagedFile(const std::optional<std::filesystem::path>& path) {
  if (!path) return {};
  std::ifstream in(*path, std::ios::binary | std::ios::ate);
  if (!in) {
    Logger::Error("cannot read the model file " + path->string(), TensorModel::LOG_TAG);
    return {};
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
    Logger::Error("cannot read the model file " + path->string(), TensorModel::LOG_TAG);
    return {};
  }
  return bytes;
}

// The built interpreter of the last packaged model file a level gave back at
// its end, kept for the next level that loads the same file: reading and
// building the model costs milliseconds of the frame that enters the level,
// and levels of the sketch game come back again and again. An interpreter
// holds no state between predictions. Main thread.
struct KeptModel {
  std::string path;
  std::unique_ptr<TensorFlowLite::Interpreter> interpreter;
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

void TensorModel::LoadModel(const std::string& modelName) {
  const auto path = Lumetta::Utils::PackagedPath(modelName);
  KeptModel& kept = Kept();
  if (path && kept.interpreter && kept.path == path->string()) {
    interpreter = std::move(kept.interpreter);
    loadedModelPath = kept.path;
    return;
  }
  LoadModelData(ReadPackagedFile(path));
  if (interpreter && path) loadedModelPath = path->string();
}

void TensorModel::LoadModelData(std::vector<uint8_t> modelData) {
  interpreter.reset();
  loadedModelPath.clear();
  try {
    auto loaded = std::make_unique<TensorFlowLite::Interpreter>(std::move(modelData));
    loaded->ResizeInputTensor(0, INPUT_SHAPE);
    loaded->AllocateTensors();
    interpreter = std::move(loaded);
  } catch (const std::exception& e) {
    Logger::Error(e.what(), LOG_TAG);
  }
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
    Kept() = {loadedModelPath, std::move(interpreter)};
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

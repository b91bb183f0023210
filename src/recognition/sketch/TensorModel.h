#pragma once
// Decides what a freehand sketch shows: runs the sketch network on a 64 x 64
// image of the drawing, takes the most likely of the catalogue's classes and
// tells its listeners whether that class counts as the level's target word.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "recognition/sketch/Interpreter.h"
#include "recognition/sketch/PredefinedCatalog.h"

namespace engine {
class Texture;
}

class TensorModel : public engine::Component {
 public:
  static constexpr int TOP_RESULTS = 1;
  static constexpr const char* MODEL_NAME = "models/model_middle";
  static constexpr const char* LOG_TAG = "[TensorModel]";

  // Answer listeners: the answered word and whether it is correct. Raised
  // before PredictClass returns.
  engine::Event<const std::string&, bool> OnPredictionReponseEvent;
  // Colour of an empty (background) pixel of the input image, compared in
  // all four channels at 8 bits; set by the scene.
  engine::Color bgColor{0.0f, 1.0f, 1.0f, 1.0f};
  // The success haptic pulse; set by whoever owns haptics in the scene.
  std::function<void()> successHaptic;

  // First activation: loads MODEL_NAME and sizes the output buffer.
  void Awake() override;

  // Reads the packaged model file `modelName` and prepares it for [1, 64, 64, 1]
  // input (or takes the one an earlier level kept, see EndGame). Failures are written to the error log; the component
  // then has no working interpreter and predictions give no answer.
  void LoadModel(const std::string& modelName);
  // Starts reading and building the packaged model `modelName` on a worker
  // thread and keeps the result for the first LoadModel of that file, so the
  // frame that enters the first sketch level does not pay for it. Main thread.
  static void PrepareInBackground(const std::string& modelName);
  // Blocks until a background preparation has finished (tests and benchmarks).
  static void WaitForBackgroundPreparation();
  // Loads from bytes already in memory (same rules as LoadModel).
  void LoadModelData(std::vector<uint8_t> modelData);
  // output = a new [1, CatalogsCount] buffer.
  void InitOutput();

  // Classifies `image` (64 x 64; nothing happens when null) and raises
  // OnPredictionReponseEvent with (the target word before its first comma,
  // true) when the best class's entry contains `itemName` (case-insensitive),
  // else with (the predicted class's name, false). Without a working
  // interpreter, or when a network call fails (logged), there is no answer.
  void PredictClass(const engine::Texture* image, const std::string& itemName);

  // Releases the interpreter and the output buffer; called when the level
  // ends. The interpreter of a packaged model (LoadModel) is kept for the
  // next LoadModel of the same file instead of being rebuilt.
  void EndGame();

  bool HasInterpreter() const { return interpreter != nullptr; }
  // The last prediction's scores, one per catalogue entry (empty before InitOutput).
  std::span<const float> Output() const;

  // The network input for an image: rows from the top down, background -1,
  // ink -0. Exposed for tests and tools.
  std::vector<float> ImageToTensor(const engine::Texture& image) const;

  // The best class of `scores` (the first on ties) and the answer for it.
  struct Answer {
    int classIndex;
    std::string word;
    bool correct;
  };
  Answer Judge(std::span<const float> scores, const std::string& itemName) const;

 private:
  std::unique_ptr<TensorFlowLite::Interpreter> interpreter;
  std::string loadedModelPath;  // the packaged model file it came from; empty for bytes
  PredefinedCatalog catalogs;
  std::vector<std::array<float, PredefinedCatalog::CLASS_COUNT>> output;
};

// Registers TensorModel for scene files (field "bgColor").
void RegisterSketchTypes();

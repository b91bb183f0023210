#pragma once
// The thin class through which the sketch classifier reaches the native
// TensorFlow Lite library's C calls (engine/nn/tflite_c.h here). Every call
// that returns a status is checked; a failure throws std::runtime_error with
// "TensorFlowLite operation failed.".
#include <cstdint>
#include <span>
#include <vector>

#include "engine/nn/tflite_c.h"

namespace TensorFlowLite {

class Interpreter {
 public:
  // The native library's name.
  static constexpr const char* TensorFlowLibrary = "tensorflowlite_c";

  // Loads the model and creates its interpreter (no options). Throws
  // "Failed to create TensorFlowLite Model" or "Failed to create
  // TensorFlowLite Interpreter". The bytes are kept for the model's life.
  explicit Interpreter(std::vector<uint8_t> modelData);
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Releases the interpreter, then the model; later calls throw. Safe to repeat.
  void Dispose();

  int GetInputTensorCount() const;
  int GetOutputTensorCount() const;
  void ResizeInputTensor(int inputTensorIndex, std::span<const int> inputTensorShape);
  void AllocateTensors();
  // Copies exactly the tensor's size of values in / out.
  void SetInputTensorData(int inputTensorIndex, std::span<const float> inputTensorData);
  void Invoke();
  void GetOutputTensorData(int outputTensorIndex, std::span<float> outputTensorData) const;

 private:
  std::vector<uint8_t> modelData;
  TFL_Model* model = nullptr;
  TFL_Interpreter* interpreter = nullptr;
};

}  // namespace TensorFlowLite

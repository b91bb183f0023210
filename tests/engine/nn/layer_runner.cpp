/*
 * Runs a model once through the C calls and returns its outputs with their shapes. Each call
 * builds its own model and interpreter, fills the inputs by index, invokes and copies the results
 * out, so nothing carries over between calls. A failing step throws, and the smart pointers
 * release the handles on that path too.
 */
#include "tests/engine/nn/layer_runner.h"

#include <memory>
#include <stdexcept>

#include "engine/nn/tflite_c.h"

namespace nn_test {

LayerResult RunLayer(const std::vector<uint8_t>& bytes, const std::vector<std::vector<float>>& inputs) {
  std::unique_ptr<TFL_Model, decltype(&TFL_DeleteModel)> model(TFL_NewModel(bytes.data(), bytes.size()),
                                                               TFL_DeleteModel);
  if (!model) throw std::runtime_error("TFL_NewModel failed");
  // Declared after the model, so it is destroyed before it.
  std::unique_ptr<TFL_Interpreter, decltype(&TFL_DeleteInterpreter)> interpreter(
      TFL_NewInterpreter(model.get(), nullptr), TFL_DeleteInterpreter);
  if (!interpreter) throw std::runtime_error("TFL_NewInterpreter failed");
  if (size_t(TFL_InterpreterGetInputTensorCount(interpreter.get())) != inputs.size()) {
    throw std::runtime_error("input count differs from the model's");
  }
  for (size_t i = 0; i < inputs.size(); ++i) {
    TFL_Tensor* tensor = TFL_InterpreterGetInputTensor(interpreter.get(), int32_t(i));
    // The copy accepts the tensor's exact byte size only, so an input of the wrong length ends
    // here.
    if (TFL_TensorCopyFromBuffer(tensor, inputs[i].data(), inputs[i].size() * sizeof(float)) != TFL_OK) {
      throw std::runtime_error("TFL_TensorCopyFromBuffer failed");
    }
  }
  if (TFL_InterpreterInvoke(interpreter.get()) != TFL_OK) throw std::runtime_error("TFL_InterpreterInvoke failed");
  LayerResult result;
  for (int32_t i = 0; i < TFL_InterpreterGetOutputTensorCount(interpreter.get()); ++i) {
    const TFL_Tensor* tensor = TFL_InterpreterGetOutputTensor(interpreter.get(), i);
    // The byte size is turned into a count of floats: 1360 bytes give 340 values.
    std::vector<float>& out = result.outputs.emplace_back(TFL_TensorByteSize(tensor) / sizeof(float));
    if (TFL_TensorCopyToBuffer(tensor, out.data(), out.size() * sizeof(float)) != TFL_OK) {
      throw std::runtime_error("TFL_TensorCopyToBuffer failed");
    }
    std::vector<int>& shape = result.shapes.emplace_back();
    for (int32_t d = 0; d < TFL_TensorNumDims(tensor); ++d) shape.push_back(TFL_TensorDim(tensor, d));
  }
  return result;
}

}  // namespace nn_test

/*
 * Owns the C handles of one model and its interpreter and frees them together. The constructor
 * makes both; after that the working order is resize, allocate, copy the input in, invoke, copy
 * the output out. The calls that return a status go through ThrowIfError, so a failed step ends in
 * an exception instead of stale results.
 */
#include "recognition/sketch/Interpreter.h"

#include <stdexcept>

namespace TensorFlowLite {
namespace {

void ThrowIfError(TFL_Status status) {
  if (status != TFL_OK) throw std::runtime_error("TensorFlowLite operation failed.");
}

}  // namespace

Interpreter::Interpreter(std::vector<uint8_t> data) : modelData(std::move(data)) {
  // Reads the member, not the parameter: data has been moved from, and the model goes on using
  // these bytes after this call.
  model = TFL_NewModel(modelData.data(), modelData.size());
  if (!model) throw std::runtime_error("Failed to create TensorFlowLite Model");
  interpreter = TFL_NewInterpreter(model, nullptr);
  if (!interpreter) {
    // A destructor does not run for an object whose constructor threw, so the model has to be
    // released here.
    Dispose();
    throw std::runtime_error("Failed to create TensorFlowLite Interpreter");
  }
}

Interpreter::~Interpreter() { Dispose(); }

void Interpreter::Dispose() {
  if (interpreter) TFL_DeleteInterpreter(interpreter);
  if (model) TFL_DeleteModel(model);
  // Nulling the handles lets the destructor call this again after an explicit Dispose without a
  // double delete.
  interpreter = nullptr;
  model = nullptr;
}

int Interpreter::GetInputTensorCount() const { return TFL_InterpreterGetInputTensorCount(interpreter); }

int Interpreter::GetOutputTensorCount() const { return TFL_InterpreterGetOutputTensorCount(interpreter); }

void Interpreter::ResizeInputTensor(int inputTensorIndex, std::span<const int> inputTensorShape) {
  // A shape of {1, 64, 64, 1} passes 4 as the dimension count. AllocateTensors must follow before
  // data is copied in.
  ThrowIfError(TFL_InterpreterResizeInputTensor(interpreter, inputTensorIndex, inputTensorShape.data(),
                                                int32_t(inputTensorShape.size())));
}

void Interpreter::AllocateTensors() { ThrowIfError(TFL_InterpreterAllocateTensors(interpreter)); }

void Interpreter::SetInputTensorData(int inputTensorIndex, std::span<const float> inputTensorData) {
  TFL_Tensor* tensor = TFL_InterpreterGetInputTensor(interpreter, inputTensorIndex);
  // The size is in bytes: 64 x 64 floats make 16384. A size other than the tensor's own is refused
  // and thrown.
  ThrowIfError(TFL_TensorCopyFromBuffer(tensor, inputTensorData.data(), inputTensorData.size_bytes()));
}

void Interpreter::Invoke() { ThrowIfError(TFL_InterpreterInvoke(interpreter)); }

void Interpreter::GetOutputTensorData(int outputTensorIndex, std::span<float> outputTensorData) const {
  const TFL_Tensor* tensor = TFL_InterpreterGetOutputTensor(interpreter, outputTensorIndex);
  ThrowIfError(TFL_TensorCopyToBuffer(tensor, outputTensorData.data(), outputTensorData.size_bytes()));
}

}  // namespace TensorFlowLite

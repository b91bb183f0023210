/*
 * Puts a handle-based C interface over the C++ model reader and interpreter. Loading turns bytes
 * into a shared graph; creating an interpreter from it allocates the tensors and fills a table of
 * tensor handles; callers then copy floats in, invoke, and copy floats out through those handles.
 * A handle is only a pointer to a tensor of the interpreter, so it must not be used after the
 * interpreter is deleted. After an input is resized, tensors have to be allocated again before
 * data is copied and the network runs.
 */
#include "engine/nn/tflite_c.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/nn/interpreter.h"
#include "engine/nn/model_reader.h"

using engine::nn::IoTensor;

struct TFL_Model {
  // Shared, because interpreters are created from this same pointer; deleting the model drops only
  // its own reference.
  std::shared_ptr<const engine::nn::Graph> graph;
};

// Borrows the tensor, which the interpreter owns. Shape and data are looked up through the pointer
// on each call, so a handle need not be fetched again after a resize.
struct TFL_Tensor {
  IoTensor* tensor;
};

struct TFL_Interpreter {
  std::unique_ptr<engine::nn::Interpreter> interpreter;
  std::vector<TFL_Tensor> inputs;
  std::vector<TFL_Tensor> outputs;
};

namespace {

void Report(const std::string& message) { std::fprintf(stderr, "tflite: %s\n", message.c_str()); }

// Turns a bool into the C status and prints the message only on failure, so callers can pass a
// message in either case.
TFL_Status Check(bool ok, const std::string& error) {
  if (ok) return TFL_OK;
  Report(error);
  return TFL_ERROR;
}

// The cast comes first so that the multiplication is done in size_t: 784 elements give 3136 bytes.
size_t ByteSize(const IoTensor& t) { return size_t(engine::nn::ElementCount(t.shape)) * sizeof(float); }

// Allocated for its current shape (a resize takes effect at the next allocation).
bool Allocated(const IoTensor& t) { return !t.data.empty() && t.data.size() * sizeof(float) == ByteSize(t); }

}  // namespace

extern "C" {

TFL_Model* TFL_NewModel(const void* model_data, size_t model_size) {
  if (!model_data) {
    Report("no model data");
    return nullptr;
  }
  std::string error;
  auto graph = engine::nn::ReadModel({static_cast<const uint8_t*>(model_data), model_size}, error);
  // A model whose declared shapes do not fit together is refused here already.
  if (graph && !engine::nn::Interpreter::Create(graph, error)) graph.reset();
  // Both failures meet here: the reader returning no graph, and the trial interpreter being
  // refused, which resets the graph.
  if (!graph) {
    Report("cannot load the model: " + error);
    return nullptr;
  }
  return new TFL_Model{std::move(graph)};
}

void TFL_DeleteModel(TFL_Model* model) { delete model; }

TFL_Interpreter* TFL_NewInterpreter(const TFL_Model* model, const TFL_InterpreterOptions* options) {
  if (!model || options) {
    Report(model ? "interpreter options are not supported" : "no model");
    return nullptr;
  }
  std::string error;
  auto interpreter = engine::nn::Interpreter::Create(model->graph, error);
  if (!interpreter || !interpreter->AllocateTensors(error)) {
    Report("cannot create the interpreter: " + error);
    return nullptr;
  }
  // The handle tables are filled once, here, and do not grow afterwards. The getters hand out
  // pointers to their elements, so adding an element later could move the table and leave callers
  // with dangling handles.
  auto* handle = new TFL_Interpreter{std::move(interpreter), {}, {}};
  for (int i = 0; i < handle->interpreter->InputCount(); ++i)
    handle->inputs.push_back({&handle->interpreter->Input(i)});
  for (int i = 0; i < handle->interpreter->OutputCount(); ++i) {
    // TFL_Tensor has one pointer type for both directions. The output getter returns a const
    // handle, which keeps TFL_TensorCopyFromBuffer from accepting it.
    handle->outputs.push_back({const_cast<IoTensor*>(&handle->interpreter->Output(i))});
  }
  return handle;
}

void TFL_DeleteInterpreter(TFL_Interpreter* interpreter) { delete interpreter; }

int32_t TFL_InterpreterGetInputTensorCount(const TFL_Interpreter* interpreter) {
  return interpreter ? int32_t(interpreter->inputs.size()) : 0;
}

int32_t TFL_InterpreterGetOutputTensorCount(const TFL_Interpreter* interpreter) {
  return interpreter ? int32_t(interpreter->outputs.size()) : 0;
}

TFL_Tensor* TFL_InterpreterGetInputTensor(const TFL_Interpreter* interpreter, int32_t index) {
  if (!interpreter || index < 0 || size_t(index) >= interpreter->inputs.size()) return nullptr;
  return const_cast<TFL_Tensor*>(&interpreter->inputs[index]);
}

const TFL_Tensor* TFL_InterpreterGetOutputTensor(const TFL_Interpreter* interpreter, int32_t index) {
  if (!interpreter || index < 0 || size_t(index) >= interpreter->outputs.size()) return nullptr;
  return &interpreter->outputs[index];
}

TFL_Status TFL_InterpreterResizeInputTensor(TFL_Interpreter* interpreter, int32_t input_index, const int* input_dims,
                                            int32_t input_dims_size) {
  if (!interpreter || !input_dims || input_dims_size < 0) return Check(false, "resize: bad arguments");
  std::string error;
  return Check(interpreter->interpreter->ResizeInput(input_index, {input_dims, size_t(input_dims_size)}, error),
               "resize: " + error);
}

TFL_Status TFL_InterpreterAllocateTensors(TFL_Interpreter* interpreter) {
  if (!interpreter) return Check(false, "allocate: no interpreter");
  std::string error;
  return Check(interpreter->interpreter->AllocateTensors(error), "allocate: " + error);
}

TFL_Status TFL_InterpreterInvoke(TFL_Interpreter* interpreter) {
  if (!interpreter) return Check(false, "invoke: no interpreter");
  std::string error;
  return Check(interpreter->interpreter->Invoke(error), "invoke: " + error);
}

TFL_Type TFL_TensorType(const TFL_Tensor* tensor) { return tensor ? TFL_FLOAT32 : TFL_NO_TYPE; }

int32_t TFL_TensorNumDims(const TFL_Tensor* tensor) { return tensor ? int32_t(tensor->tensor->shape.size()) : 0; }

int32_t TFL_TensorDim(const TFL_Tensor* tensor, int32_t dim_index) {
  if (!tensor || dim_index < 0 || size_t(dim_index) >= tensor->tensor->shape.size()) return 0;
  return tensor->tensor->shape[dim_index];
}

size_t TFL_TensorByteSize(const TFL_Tensor* tensor) { return tensor ? ByteSize(*tensor->tensor) : 0; }

// The text belongs to the tensor and is not copied: the caller must not free it, nor use it after
// deleting the interpreter.
const char* TFL_TensorName(const TFL_Tensor* tensor) { return tensor ? tensor->tensor->name.c_str() : ""; }

TFL_Status TFL_TensorCopyFromBuffer(TFL_Tensor* tensor, const void* input_data, size_t input_data_size) {
  if (!tensor || !input_data) return Check(false, "copy in: bad arguments");
  const IoTensor& t = *tensor->tensor;
  if (!Allocated(t)) return Check(false, "copy in: tensor \"" + t.name + "\" is not allocated");
  // The size must match exactly, so a buffer made for another shape is refused instead of being
  // partly copied: a tensor of 10 floats takes 40 bytes and nothing else.
  if (input_data_size != ByteSize(t)) {
    return Check(false, "copy in: " + std::to_string(input_data_size) + " bytes for tensor \"" + t.name + "\" of " +
                            std::to_string(ByteSize(t)));
  }
  std::memcpy(tensor->tensor->data.data(), input_data, input_data_size);
  return TFL_OK;
}

// Copies what the tensor holds now; nothing here runs the network, so invoke first after changing
// an input.
TFL_Status TFL_TensorCopyToBuffer(const TFL_Tensor* tensor, void* output_data, size_t output_data_size) {
  if (!tensor || !output_data) return Check(false, "copy out: bad arguments");
  const IoTensor& t = *tensor->tensor;
  if (!Allocated(t)) return Check(false, "copy out: tensor \"" + t.name + "\" is not allocated");
  if (output_data_size != ByteSize(t)) {
    return Check(false, "copy out: " + std::to_string(output_data_size) + " bytes for tensor \"" + t.name + "\" of " +
                            std::to_string(ByteSize(t)));
  }
  std::memcpy(output_data, t.data.data(), output_data_size);
  return TFL_OK;
}

}  // extern "C"

/*
 * Keeps one network's float input and output buffers and drives an XNNPACK runtime over them.
 * Create infers the shapes from the declared inputs, ResizeInput only records a new shape, and
 * AllocateTensors turns the recorded shapes into a runtime and zeroed buffers, which Invoke then
 * uses. The input shapes of the last successful allocation are the state that decides both whether
 * a rebuild is needed and whether Invoke may run.
 */
#include "engine/nn/interpreter.h"

#include "engine/nn/shape_inference.h"
#include "engine/nn/xnn_runtime.h"

namespace engine::nn {

Interpreter::Interpreter(std::shared_ptr<const Graph> graph) : graph_(std::move(graph)) {
  for (int i : graph_->inputs) inputs_.push_back({graph_->tensors[i].name, graph_->tensors[i].shape, {}});
  for (int i : graph_->outputs) outputs_.push_back({graph_->tensors[i].name, graph_->tensors[i].shape, {}});
}

// Defined here because the header only forward-declares XnnRuntime, and unique_ptr needs the
// complete type to delete it.
Interpreter::~Interpreter() = default;

std::unique_ptr<Interpreter> Interpreter::Create(std::shared_ptr<const Graph> graph, std::string& error) {
  std::unique_ptr<Interpreter> interpreter(new Interpreter(std::move(graph)));
  std::vector<Shape> shapes(interpreter->graph_->tensors.size());
  for (size_t k = 0; k < interpreter->inputs_.size(); ++k)
    shapes[interpreter->graph_->inputs[k]] = interpreter->inputs_[k].shape;
  if (!InferShapes(*interpreter->graph_, shapes, error)) return nullptr;
  for (size_t k = 0; k < interpreter->outputs_.size(); ++k)
    interpreter->outputs_[k].shape = shapes[interpreter->graph_->outputs[k]];
  return interpreter;
}

bool Interpreter::ResizeInput(int index, std::span<const int> dims, std::string& error) {
  if (index < 0 || index >= InputCount()) {
    error = "no input " + std::to_string(index);
    return false;
  }
  for (int d : dims) {
    if (d < 1) {
      error = "input " + std::to_string(index) + ": dimension " + std::to_string(d);
      return false;
    }
  }
  inputs_[index].shape.assign(dims.begin(), dims.end());
  return true;
}

bool Interpreter::AllocateTensors(std::string& error) {
  std::vector<Shape> requested;
  for (const IoTensor& t : inputs_) requested.push_back(t.shape);
  if (runtime_ && requested == allocatedInputShapes_) return true;

  // Dropped before the steps that can fail, so that after an error Invoke refuses to run instead
  // of using a runtime built for other shapes.
  runtime_.reset();
  allocatedInputShapes_.clear();
  std::vector<Shape> shapes(graph_->tensors.size());
  for (size_t k = 0; k < inputs_.size(); ++k) shapes[graph_->inputs[k]] = inputs_[k].shape;
  if (!InferShapes(*graph_, shapes, error)) return false;
  auto runtime = XnnRuntime::Create(graph_, shapes, error);
  if (!runtime) return false;

  std::vector<std::pair<int, float*>> buffers;
  auto bind = [&](std::vector<IoTensor>& tensors, const std::vector<int>& ids) {
    for (size_t k = 0; k < tensors.size(); ++k) {
      tensors[k].shape = shapes[ids[k]];
      tensors[k].data.assign(size_t(ElementCount(tensors[k].shape)), 0.0f);
      // Bind gets the raw address of each vector and Invoke passes none, so the vectors must not
      // be resized between the two.
      buffers.push_back({ids[k], tensors[k].data.data()});
    }
  };
  bind(inputs_, graph_->inputs);
  bind(outputs_, graph_->outputs);
  if (!runtime->Bind(buffers, error)) return false;
  runtime_ = std::move(runtime);
  allocatedInputShapes_ = std::move(requested);
  return true;
}

bool Interpreter::Invoke(std::string& error) {
  std::vector<Shape> current;
  for (const IoTensor& t : inputs_) current.push_back(t.shape);
  // Input() hands out a mutable tensor, so the shapes themselves are compared rather than a flag
  // set by ResizeInput.
  if (!runtime_ || current != allocatedInputShapes_) {
    error = "tensors are not allocated for the current input shapes";
    return false;
  }
  return runtime_->Invoke(error);
}

}  // namespace engine::nn

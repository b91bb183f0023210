#pragma once
// Runs one loaded network: graph inputs and outputs as float buffers,
// resizing of inputs, allocation, inference. Used through the TFL_* calls
// (tflite_c.h) by the game; tools and tests may use it directly.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/nn/graph.h"

namespace engine::nn {

class XnnRuntime;

// A graph input or output: its shape and, once allocated, its values.
struct IoTensor {
  std::string name;
  Shape shape;
  std::vector<float> data;  // empty until AllocateTensors
};

class Interpreter {
 public:
  // Checks that the graph's declared input shapes give a consistent network;
  // null with `error` set otherwise. Call AllocateTensors before Invoke.
  static std::unique_ptr<Interpreter> Create(std::shared_ptr<const Graph> graph, std::string& error);
  ~Interpreter();

  int InputCount() const { return int(inputs_.size()); }
  int OutputCount() const { return int(outputs_.size()); }
  IoTensor& Input(int index) { return inputs_[index]; }
  const IoTensor& Output(int index) const { return outputs_[index]; }

  // Gives graph input `index` a new shape; takes effect at the next
  // AllocateTensors (until then Invoke fails). Dimensions must be >= 1.
  bool ResizeInput(int index, std::span<const int> dims, std::string& error);

  // Works out all shapes, builds the XNNPACK runtime and sizes the input and
  // output buffers (their old values are lost). Nothing is rebuilt when no
  // input shape changed since the last successful call.
  bool AllocateTensors(std::string& error);

  // Runs the network on the input buffers and fills the output buffers.
  bool Invoke(std::string& error);

 private:
  explicit Interpreter(std::shared_ptr<const Graph> graph);

  std::shared_ptr<const Graph> graph_;
  std::vector<IoTensor> inputs_;
  std::vector<IoTensor> outputs_;
  std::unique_ptr<XnnRuntime> runtime_;
  std::vector<Shape> allocatedInputShapes_;
};

}  // namespace engine::nn

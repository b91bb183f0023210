#pragma once
// A float32 network as read from a model file: tensors, operators in
// execution order, graph inputs and outputs. Plain data, checked by the
// reader (indices in range, constants of the right size, every operator's
// inputs produced before it runs); shapes are checked by shape_inference.h.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::nn {

using Shape = std::vector<int>;

// Number of elements of a shape (1 for a scalar).
int64_t ElementCount(const Shape& shape);

enum class ElementType { Float32, Int32 };

struct Tensor {
  std::string name;
  Shape shape;
  ElementType type = ElementType::Float32;
  bool constant = false;
  std::vector<float> floats;  // constant float32 data, in the file's layout
  std::vector<int32_t> ints;  // constant int32 data (reshape shapes, reduction axes)
};

enum class OpKind {
  Add,
  AveragePool2D,
  Conv2D,
  DepthwiseConv2D,
  FullyConnected,
  MaxPool2D,
  Relu,
  ReluN1To1,
  Relu6,
  Reshape,
  Softmax,
  Mean,
};

// Clamp applied to an operator's result (the file's fused activation).
enum class Activation { None, Relu, ReluN1To1, Relu6 };

enum class Padding { Same, Valid };

// Optional tensor slot (a bias the file leaves out).
constexpr int NO_TENSOR = -1;

struct Op {
  OpKind kind = OpKind::Add;
  std::vector<int> inputs;  // tensor indices, NO_TENSOR where an optional input is absent
  std::vector<int> outputs;
  Activation activation = Activation::None;
  // Convolutions and pooling.
  Padding padding = Padding::Same;
  int strideW = 1, strideH = 1;
  int dilationW = 1, dilationH = 1;
  int filterW = 0, filterH = 0;  // pooling window, pixels
  // Fully connected: keep the input's leading dimensions instead of flattening.
  bool keepNumDims = false;
  // Softmax temperature: softmax(beta * x).
  float beta = 1.0f;
  // Mean: keep the reduced dimensions as size 1.
  bool keepDims = false;
  // Reshape: target shape from the options (one entry may be -1); empty when given as input 1.
  Shape newShape;
};

struct Graph {
  std::vector<Tensor> tensors;
  std::vector<Op> ops;
  std::vector<int> inputs;
  std::vector<int> outputs;
  std::string description;

  // Number of constant float32 values (the network's parameters).
  int64_t ParameterCount() const;
};

}  // namespace engine::nn

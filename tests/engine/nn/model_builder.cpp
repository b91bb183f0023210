/*
 * Collects tensors and operators in two lists and serialises them into a TFLite model held in
 * memory. The tensor calls return a position in the first list and the operator calls store such
 * positions, so a tensor has to be declared before an operator can name it. Option values travel
 * as a plain int list whose order is agreed between the operator methods and Options. Finish reads
 * both lists without changing them and writes operators in call order.
 */
#include "tests/engine/nn/model_builder.h"

#include <cassert>
#include <cstring>

#include "tflite_model_generated.h"

namespace nn_test {
namespace fb = engine::nn::tflite;

namespace {

// An empty list gives no bytes, and Finish then treats the tensor as one without constant data.
// The bytes keep the host's order, and TFLite data is little-endian.
template <typename T>
std::vector<uint8_t> Bytes(const std::vector<T>& values) {
  std::vector<uint8_t> bytes(values.size() * sizeof(T));
  std::memcpy(bytes.data(), values.data(), bytes.size());
  return bytes;
}

fb::Padding P(int v) { return fb::Padding(v); }
fb::ActivationFunctionType A(int v) { return fb::ActivationFunctionType(v); }

// Reads op.ints by position and without a length check, so a change of order here needs the same
// change in the method that fills the list. A 2x2 pool with stride 1 and SAME padding arrives as
// {0, 1, 1, 2, 2, 0}: padding, both strides, both window sides, activation. The 1, 1 that ends the
// convolution calls is the dilation, meaning none.
flatbuffers::Offset<void> Options(flatbuffers::FlatBufferBuilder& b, const ModelBuilder::OpSpec& op) {
  const std::vector<int>& i = op.ints;
  switch (op.optionsType) {
    case fb::BuiltinOptions_Conv2DOptions:
      return fb::CreateConv2DOptions(b, P(i[0]), i[1], i[2], A(i[3]), 1, 1).Union();
    case fb::BuiltinOptions_DepthwiseConv2DOptions:
      return fb::CreateDepthwiseConv2DOptions(b, P(i[0]), i[1], i[2], i[3], A(i[4]), 1, 1).Union();
    case fb::BuiltinOptions_Pool2DOptions:
      return fb::CreatePool2DOptions(b, P(i[0]), i[1], i[2], i[3], i[4], A(i[5])).Union();
    case fb::BuiltinOptions_FullyConnectedOptions: return fb::CreateFullyConnectedOptions(b, A(i[0])).Union();
    case fb::BuiltinOptions_SoftmaxOptions: return fb::CreateSoftmaxOptions(b, op.beta).Union();
    case fb::BuiltinOptions_AddOptions: return fb::CreateAddOptions(b, A(i[0])).Union();
    case fb::BuiltinOptions_ReshapeOptions: return fb::CreateReshapeOptions(b, b.CreateVector(op.newShape)).Union();
    case fb::BuiltinOptions_ReducerOptions: return fb::CreateReducerOptions(b, i[0] != 0).Union();
    // Relu, Relu6 and Raw operators leave optionsType at 0 and end here with a null offset.
    default: return 0;
  }
}

// An absent bias is left out of the input list rather than written as -1,
// which not every reader accepts.
std::vector<int> WithBias(int in, int weights, int bias) {
  // 0 is a valid tensor index, so only negative values mean absent.
  if (bias < 0) return {in, weights};
  return {in, weights, bias};
}

}  // namespace

int ModelBuilder::Tensor(const std::string& name, Shape shape) {
  tensors_.push_back({name, std::move(shape), false, {}});
  return int(tensors_.size()) - 1;
}

int ModelBuilder::Constant(const std::string& name, Shape shape, std::vector<float> values) {
  tensors_.push_back({name, std::move(shape), false, Bytes(values)});
  return int(tensors_.size()) - 1;
}

int ModelBuilder::IntConstant(const std::string& name, std::vector<int32_t> values) {
  tensors_.push_back({name, {int(values.size())}, true, Bytes(values)});
  return int(tensors_.size()) - 1;
}

void ModelBuilder::Conv2D(int in, int filter, int bias, int out, Pad pad, int stride, Fused act) {
  ops_.push_back({int(Code::Conv2D),
                  WithBias(in, filter, bias),
                  {out},
                  fb::BuiltinOptions_Conv2DOptions,
                  {int(pad), stride, stride, int(act)}});
}

void ModelBuilder::DepthwiseConv2D(int in, int filter, int bias, int out, int multiplier, Pad pad, int stride,
                                   Fused act) {
  ops_.push_back({int(Code::DepthwiseConv2D),
                  WithBias(in, filter, bias),
                  {out},
                  fb::BuiltinOptions_DepthwiseConv2DOptions,
                  {int(pad), stride, stride, multiplier, int(act)}});
}

void ModelBuilder::Pool(Code kind, int in, int out, int size, int stride, Pad pad, Fused act) {
  assert(kind == Code::MaxPool2D || kind == Code::AveragePool2D);
  // Strides go before window sides here, the reverse of the parameter order.
  ops_.push_back(
      {int(kind), {in}, {out}, fb::BuiltinOptions_Pool2DOptions, {int(pad), stride, stride, size, size, int(act)}});
}

void ModelBuilder::FullyConnected(int in, int weights, int bias, int out, Fused act) {
  ops_.push_back({int(Code::FullyConnected),
                  WithBias(in, weights, bias),
                  {out},
                  fb::BuiltinOptions_FullyConnectedOptions,
                  {int(act)}});
}

void ModelBuilder::Reshape(int in, int out, Shape shape) {
  // The target shape is stored twice, as a second input tensor and in the options. It is copied
  // into the tensor first because the move below gives it away.
  const int shapeTensor = IntConstant(tensors_[out].name + "/shape", shape);
  OpSpec op{int(Code::Reshape), {in, shapeTensor}, {out}, fb::BuiltinOptions_ReshapeOptions, {}};
  op.newShape = std::move(shape);
  ops_.push_back(std::move(op));
}

void ModelBuilder::Softmax(int in, int out, float beta) {
  OpSpec op{int(Code::Softmax), {in}, {out}, fb::BuiltinOptions_SoftmaxOptions, {}};
  op.beta = beta;
  ops_.push_back(std::move(op));
}

void ModelBuilder::Add(int a, int b, int out, Fused act) {
  ops_.push_back({int(Code::Add), {a, b}, {out}, fb::BuiltinOptions_AddOptions, {int(act)}});
}

void ModelBuilder::Activation(Code kind, int in, int out) {
  assert(kind == Code::Relu || kind == Code::Relu6);
  ops_.push_back({int(kind), {in}, {out}});
}

void ModelBuilder::Mean(int in, int out, std::vector<int32_t> axes, bool keepDims) {
  const int axesTensor = IntConstant(tensors_[out].name + "/axes", std::move(axes));
  ops_.push_back({int(Code::Mean), {in, axesTensor}, {out}, fb::BuiltinOptions_ReducerOptions, {keepDims ? 1 : 0}});
}

void ModelBuilder::Raw(int code, std::vector<int> inputs, std::vector<int> outputs) {
  ops_.push_back({code, std::move(inputs), std::move(outputs)});
}

std::vector<uint8_t> ModelBuilder::Finish(std::vector<int> inputs, std::vector<int> outputs) const {
  flatbuffers::FlatBufferBuilder b;
  // Without this, fields equal to their schema default, such as SAME padding (0), would be dropped
  // from the file.
  b.ForceDefaults(true);
  std::vector<flatbuffers::Offset<fb::Buffer>> buffers{fb::CreateBuffer(b)};
  std::vector<flatbuffers::Offset<fb::Tensor>> tensors;
  for (const TensorSpec& t : tensors_) {
    uint32_t buffer = 0;
    if (!t.data.empty()) {
      // Has to come directly before the vector it aligns, with the same length, because the
      // builder pads for that size at its current position.
      b.ForceVectorAlignment(t.data.size(), 1, 16);
      buffers.push_back(fb::CreateBuffer(b, b.CreateVector(t.data)));
      buffer = uint32_t(buffers.size() - 1);
    }
    // String and vector arguments are complete before CreateTensor opens its table; FlatBuffers
    // does not allow one to be built inside the other.
    tensors.push_back(fb::CreateTensor(b, b.CreateVector(t.shape),
                                       t.isInt ? fb::TensorType_INT32 : fb::TensorType_FLOAT32, buffer,
                                       b.CreateString(t.name)));
  }
  std::vector<int> codes;
  std::vector<flatbuffers::Offset<fb::Operator>> ops;
  for (const OpSpec& op : ops_) {
    // Operators with the same code share one table entry: Relu, Relu6, Relu gives codes {19, 21}
    // and indices 0, 1, 0.
    size_t index = 0;
    while (index < codes.size() && codes[index] != op.code) ++index;
    if (index == codes.size()) codes.push_back(op.code);
    const auto options = Options(b, op);
    ops.push_back(fb::CreateOperator(b, uint32_t(index), b.CreateVector(op.inputs), b.CreateVector(op.outputs),
                                     fb::BuiltinOptions(op.optionsType), options));
  }
  std::vector<flatbuffers::Offset<fb::OperatorCode>> opcodes;
  for (int code : codes) {
    // The older field is one signed byte, so codes from 127 up are stored there as 127 and the
    // full number goes in the last argument: 40 gives 40 and 40, 200 gives 127 and 200.
    opcodes.push_back(fb::CreateOperatorCode(b, int8_t(code < 127 ? code : 127), 0, 1, fb::BuiltinOperator(code)));
  }
  auto subgraph = fb::CreateSubGraph(b, b.CreateVector(tensors), b.CreateVector(inputs), b.CreateVector(outputs),
                                     b.CreateVector(ops), b.CreateString("main"));
  auto model = fb::CreateModel(b, 3, b.CreateVector(opcodes), b.CreateVector(std::vector{subgraph}),
                               b.CreateString("test model"), b.CreateVector(buffers));
  fb::FinishModelBuffer(b, model);
  // Copies the bytes out, since the builder frees its memory on return.
  return {b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize()};
}

}  // namespace nn_test

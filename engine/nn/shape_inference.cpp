/*
 * Works out the shape of every operator result from the graph's input shapes and refuses networks
 * whose tensors do not fit together. InferShapes runs an Inference over the operators in execution
 * order; Infer picks the rule for the kind, and Run checks the result before storing it where
 * later operators read it. The shapes vector is shared with the caller, who must put the graph
 * input shapes into it first. Limits on window reads and on total elements keep a damaged file
 * from asking for too much memory.
 */
#include "engine/nn/shape_inference.h"

#include <algorithm>
#include <set>

#include "engine/nn/model_reader.h"

namespace engine::nn {
namespace {

// All results of one network together; a damaged file cannot ask for more.
constexpr int64_t MAX_ACTIVATION_ELEMENTS = int64_t(1) << 26;
// Output pixels times window pixels of one convolution or pooling (its kernels' index table).
constexpr int64_t MAX_WINDOW_READS = int64_t(1) << 24;

// Formats a shape for messages, such as "[1, 224, 224, 3]"; a scalar gives "[]".
std::string ShapeText(const Shape& s) {
  std::string text = "[";
  for (size_t i = 0; i < s.size(); ++i) text += (i ? ", " : "") + std::to_string(s[i]);
  return text + "]";
}

class Inference {
 public:
  Inference(const Graph& graph, std::vector<Shape>& shapes) : graph_(graph), shapes_(shapes) {}

  bool Run(std::string& error);

 private:
  // Replaces an earlier message and puts the operator named in where_ in front, so Run has to set
  // where_ before it calls a rule.
  bool Fail(const std::string& message) {
    error_ = where_ + ": " + message;
    return false;
  }
  // Returns a reference into the shared vector. It stays valid within a rule because rules write
  // to a separate result, which Run stores afterwards.
  const Shape& In(const Op& op, int slot) const { return shapes_[op.inputs[slot]]; }
  bool OutputSize(int in, int window, int stride, int dilation, Padding padding, int& out);
  bool Window(const Op& op, int kernelH, int kernelW, Shape& result);
  bool Conv(const Op& op, Shape& result);
  bool FullyConnected(const Op& op, Shape& result);
  bool Reshape(const Op& op, Shape& result);
  bool Broadcast(const Op& op, Shape& result);
  bool Mean(const Op& op, Shape& result);
  bool Infer(const Op& op, Shape& result);

  const Graph& graph_;
  std::vector<Shape>& shapes_;
  std::string where_;
  std::string error_;
};

// Size along one axis. Dilation spreads the window: 3 pixels at dilation 2 cover 5. For an input
// of 224, window 3, stride 2 and dilation 1, SAME rounds 224 / 2 up to 112, while VALID counts
// only whole windows: (224 - 3) / 2 + 1 = 111. The window test also keeps the VALID difference
// from going negative.
bool Inference::OutputSize(int in, int window, int stride, int dilation, Padding padding, int& out) {
  // A window wider than its input is legal with SAME padding but no network of ours has one,
  // and the kernels' index tables grow with window x output, so damaged files are stopped here.
  const int64_t effective = int64_t(window - 1) * dilation + 1;
  if (effective > in)
    return Fail("window of " + std::to_string(effective) + " pixels exceeds the input's " + std::to_string(in));
  out = padding == Padding::Same ? int((int64_t(in) + stride - 1) / stride) : int((in - effective) / stride + 1);
  return true;
}

// Spatial output size of a convolution or pooling window over an NHWC input.
bool Inference::Window(const Op& op, int kernelH, int kernelW, Shape& result) {
  const Shape& in = In(op, 0);
  if (in.size() != 4) return Fail("input " + ShapeText(in) + " is not NHWC");
  int h = 0, w = 0;
  if (!OutputSize(in[1], kernelH, op.strideH, op.dilationH, op.padding, h)) return false;
  if (!OutputSize(in[2], kernelW, op.strideW, op.dilationW, op.padding, w)) return false;
  // A 3x3 window with 112x112 output pixels and batch 1 makes 112,896 reads, far below the limit
  // of 16,777,216.
  if (int64_t(in[0]) * h * w * kernelH * kernelW > MAX_WINDOW_READS) return Fail("window reads need too much memory");
  // Batch and channels pass through unchanged, which is right for pooling; Conv replaces the
  // channel count afterwards.
  result = {in[0], h, w, in[3]};
  return true;
}

// The window size comes from the filter's shape, so the filter has to be checked before Window is
// called.
bool Inference::Conv(const Op& op, Shape& result) {
  const Tensor& filter = graph_.tensors[op.inputs[1]];
  if (!filter.constant || filter.type != ElementType::Float32 || filter.shape.size() != 4) {
    return Fail("filter must be a constant float32 [out, h, w, in] tensor");
  }
  const Shape& f = filter.shape;
  if (!Window(op, f[1], f[2], result)) return false;
  const int channels = result[3];
  int outChannels = f[0];
  if (op.kind == OpKind::Conv2D) {
    if (f[3] != channels)
      return Fail("filter " + ShapeText(f) + " does not fit " + std::to_string(channels) + " input channels");
  } else {
    // A depthwise filter is laid out as [1, h, w, out], and out must be a multiple of the input
    // channels. With 32 input channels, [1, 3, 3, 64] gives two results per channel and 64 output
    // channels.
    if (f[0] != 1 || f[3] % channels != 0)
      return Fail("depthwise filter " + ShapeText(f) + " does not fit " + std::to_string(channels) + " input channels");
    outChannels = f[3];
  }
  result[3] = outChannels;
  // A bias may be missing in two ways: a list of only two inputs, or -1 in the third place.
  if (op.inputs.size() > 2 && op.inputs[2] != NO_TENSOR) {
    const Tensor& bias = graph_.tensors[op.inputs[2]];
    if (!bias.constant || bias.type != ElementType::Float32 || ElementCount(bias.shape) != outChannels) {
      return Fail("bias must be a constant float32 tensor of " + std::to_string(outChannels) + " values");
    }
  }
  return true;
}

bool Inference::FullyConnected(const Op& op, Shape& result) {
  const Tensor& weights = graph_.tensors[op.inputs[1]];
  if (!weights.constant || weights.type != ElementType::Float32 || weights.shape.size() != 2) {
    return Fail("weights must be a constant float32 [out, in] tensor");
  }
  const int outputs = weights.shape[0], inputs = weights.shape[1];
  const Shape& in = In(op, 0);
  // A scalar is refused here because back() below needs at least one dimension.
  if (in.empty() || ElementCount(in) % inputs != 0)
    return Fail("input " + ShapeText(in) + " does not fit " + std::to_string(inputs) + " weights per output");
  if (op.keepNumDims) {
    if (in.back() != inputs) return Fail("input " + ShapeText(in) + " must end in " + std::to_string(inputs));
    result = in;
    result.back() = outputs;
  } else {
    // Flattens all but the last group of values. An input of [2, 4, 8] has 64 values; weights of
    // [10, 16] take 16 at a time, so the result is [4, 10]. With keepNumDims an input of [2, 4,
    // 16] would give [2, 4, 10] instead.
    result = {int(ElementCount(in) / inputs), outputs};
  }
  if (op.inputs.size() > 2 && op.inputs[2] != NO_TENSOR) {
    const Tensor& bias = graph_.tensors[op.inputs[2]];
    if (!bias.constant || bias.type != ElementType::Float32 || ElementCount(bias.shape) != outputs) {
      return Fail("bias must be a constant float32 tensor of " + std::to_string(outputs) + " values");
    }
  }
  return true;
}

bool Inference::Reshape(const Op& op, Shape& result) {
  Shape target = op.newShape;
  // A shape given as a tensor takes precedence over the one from the options. It must be constant,
  // since shapes are settled before the network runs.
  if (op.inputs.size() > 1) {
    const Tensor& shape = graph_.tensors[op.inputs[1]];
    if (!shape.constant || shape.type != ElementType::Int32 || shape.shape.size() > 1) {
      return Fail("shape input must be a constant int32 vector");
    }
    target.assign(shape.ints.begin(), shape.ints.end());
  }
  if (target.empty() || target.size() > 4)
    return Fail("target shape " + ShapeText(target) + " has no or too many dimensions");
  const int64_t count = ElementCount(In(op, 0));
  int64_t known = 1;
  int unknown = -1;
  for (size_t i = 0; i < target.size(); ++i) {
    // Only the first -1 is taken as the open dimension; a second one lands in the next branch and
    // is refused as below 1.
    if (target[i] == -1 && unknown < 0) unknown = int(i);
    else if (target[i] < 1) return Fail("target shape " + ShapeText(target) + " has a bad dimension");
    else known *= target[i];
    if (known > count) return Fail("target shape " + ShapeText(target) + " is larger than the input");
  }
  // With 24 input values and a target of [2, -1, 3], the known product is 6 and the open dimension
  // becomes 4. For [5, -1] the division gives 4 with a remainder, and the count check below
  // refuses the resulting 20 values.
  if (unknown >= 0) target[unknown] = int(count / known);
  if (ElementCount(target) != count)
    return Fail("target shape " + ShapeText(target) + " does not hold the input's " + std::to_string(count) +
                " values");
  result = target;
  return true;
}

// Compares the dimensions from the last one backwards and treats missing leading ones as 1. So [1,
// 8, 8, 16] with [16] gives [1, 8, 8, 16], and [4, 1] with [3] gives [4, 3].
bool Inference::Broadcast(const Op& op, Shape& result) {
  if (graph_.tensors[op.inputs[1]].type != ElementType::Float32) return Fail("second operand is not float32");
  const Shape& a = In(op, 0);
  const Shape& b = In(op, 1);
  result.assign(std::max(a.size(), b.size()), 1);
  for (size_t i = 0; i < result.size(); ++i) {
    const int da = i < a.size() ? a[a.size() - 1 - i] : 1;
    const int db = i < b.size() ? b[b.size() - 1 - i] : 1;
    if (da != db && da != 1 && db != 1) return Fail("cannot broadcast " + ShapeText(a) + " with " + ShapeText(b));
    result[result.size() - 1 - i] = std::max(da, db);
  }
  return true;
}

// Only the spatial mean of an NHWC tensor (axes 1 and 2), the global average pooling of a CNN.
bool Inference::Mean(const Op& op, Shape& result) {
  const Shape& in = In(op, 0);
  const Tensor& axes = graph_.tensors[op.inputs[1]];
  if (in.size() != 4) return Fail("input " + ShapeText(in) + " is not NHWC");
  if (!axes.constant || axes.type != ElementType::Int32) return Fail("axes must be a constant int32 tensor");
  std::set<int> set;
  // Negative axes count from the end, so -3 and -2 become 1 and 2. The set makes order and
  // repetition irrelevant.
  for (int a : axes.ints) set.insert(a < 0 ? a + 4 : a);
  if (set != std::set<int>{1, 2}) return Fail("only the mean over axes 1 and 2 is supported");
  // For [1, 7, 7, 64] this is [1, 1, 1, 64] with keepDims and [1, 64] without.
  result = op.keepDims ? Shape{in[0], 1, 1, in[3]} : Shape{in[0], in[3]};
  return true;
}

bool Inference::Infer(const Op& op, Shape& result) {
  const Tensor& data = graph_.tensors[op.inputs[0]];
  // Add is the exception because either of its operands may be a constant.
  if (data.constant && op.kind != OpKind::Add) return Fail("data input must not be constant");
  switch (op.kind) {
    case OpKind::Conv2D:
    case OpKind::DepthwiseConv2D: return Conv(op, result);
    case OpKind::AveragePool2D:
    case OpKind::MaxPool2D: return Window(op, op.filterH, op.filterW, result);
    case OpKind::FullyConnected: return FullyConnected(op, result);
    case OpKind::Reshape: return Reshape(op, result);
    case OpKind::Add: return Broadcast(op, result);
    case OpKind::Mean: return Mean(op, result);
    case OpKind::Softmax:
      // Softmax normalises along the last dimension, which a scalar does not have.
      if (In(op, 0).empty()) return Fail("input is a scalar");
      [[fallthrough]];
    case OpKind::Relu:
    case OpKind::ReluN1To1:
    case OpKind::Relu6: result = In(op, 0); return true;
  }
  return Fail("unknown operator");
}

// Constants take their shapes from the graph, inputs from the caller, and other entries are filled
// as their operators are reached. On failure the entries written so far remain.
bool Inference::Run(std::string& error) {
  for (size_t i = 0; i < graph_.tensors.size(); ++i) {
    if (graph_.tensors[i].constant) shapes_[i] = graph_.tensors[i].shape;
  }
  int64_t total = 0;
  for (int i : graph_.inputs) total += ElementCount(shapes_[i]);
  for (size_t k = 0; k < graph_.ops.size(); ++k) {
    const Op& op = graph_.ops[k];
    where_ = "operator " + std::to_string(k) + " (" + OpName(op.kind) + ")";
    Shape result;
    // Infer has set error_ when it returns false, so leaving the loop is enough to report it.
    if (!Infer(op, result)) break;
    for (int d : result) {
      // Fail's return value is not used here or for the total below; the test of error_ stops the
      // loop before the bad shape is stored.
      if (d < 1) Fail("result shape " + ShapeText(result) + " is empty");
    }
    total += ElementCount(result);
    // The sum counts graph inputs and all results, as if none shared memory. 2^26 elements are 256
    // MiB of float32 values.
    if (total > MAX_ACTIVATION_ELEMENTS) Fail("results need too much memory");
    if (!error_.empty()) break;
    shapes_[op.outputs[0]] = result;
  }
  error = error_;
  return error_.empty();
}

}  // namespace

// Resizing keeps the entries that the caller has filled and adds empty ones for the rest.
bool InferShapes(const Graph& graph, std::vector<Shape>& shapes, std::string& error) {
  shapes.resize(graph.tensors.size());
  return Inference(graph, shapes).Run(error);
}

}  // namespace engine::nn

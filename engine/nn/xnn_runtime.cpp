/*
 * Translates a graph with known shapes into an XNNPACK subgraph, turns that into a runtime and
 * runs it on buffers the caller supplies. Create initialises the library and calls Build, where a
 * short-lived Builder defines the graph's inputs and outputs first and then the operators in graph
 * order, leaving out those no output depends on. Tensor indices serve as XNNPACK ids, which is
 * what lets Bind attach memory by index. XNNPACK is given pointers to constant data, so the graph
 * and the extra arrays are kept as long as the runtime. Bind has to come before Invoke.
 */
#include "engine/nn/xnn_runtime.h"

#include <pthreadpool.h>
#include <xnnpack.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/nn/model_reader.h"

namespace engine::nn {
namespace {

// As an output limit this means no clamping on that side.
constexpr float INF = std::numeric_limits<float>::infinity();

struct Range {
  float min, max;
};

// The fused activation as the output limits XNNPACK nodes take, so no separate node is needed:
// with Relu6 a result of 7.5 becomes 6 and -2 becomes 0.
Range RangeOf(Activation a) {
  switch (a) {
    case Activation::None: return {-INF, INF};
    case Activation::Relu: return {0.0f, INF};
    case Activation::ReluN1To1: return {-1.0f, 1.0f};
    case Activation::Relu6: return {0.0f, 6.0f};
  }
  return {-INF, INF};
}

// The operators whose results reach a graph output. XNNPACK gives a result
// nobody reads no memory, so a node writing one must not be defined at all.
std::vector<bool> LiveOps(const Graph& graph) {
  // One backward pass is enough because an operator comes after those that produce its inputs.
  // With ops A->B, B->C, B->D and C the only output, B->D is skipped, B->C is live and marks B as
  // needed, and that makes A->B live.
  std::vector<bool> needed(graph.tensors.size(), false), live(graph.ops.size(), false);
  for (int i : graph.outputs) needed[i] = true;
  for (size_t k = graph.ops.size(); k-- > 0;) {
    const Op& op = graph.ops[k];
    if (!needed[op.outputs[0]]) continue;
    live[k] = true;
    for (int i : op.inputs) {
      if (i != NO_TENSOR) needed[i] = true;
    }
  }
  return live;
}

// The first call's status is kept for the whole process: later calls, from whichever thread,
// return it without trying again.
bool InitializeXnnpack(std::string& error) {
  static std::once_flag once;
  static xnn_status status = xnn_status_uninitialized;
  std::call_once(once, [] { status = xnn_initialize(nullptr); });
  if (status != xnn_status_success) error = "XNNPACK cannot run on this processor";
  return status == xnn_status_success;
}

// Defines the XNNPACK values and nodes of one graph; ids of our tensors are their indices.
class Builder {
 public:
  // Keeps references only, so the graph, shapes and ownData must outlive the builder; Build uses
  // it as a local for that reason.
  Builder(const Graph& graph, const std::vector<Shape>& shapes, xnn_subgraph_t subgraph,
          std::deque<std::vector<float>>& ownData)
      : graph_(graph), shapes_(shapes), subgraph_(subgraph), ownData_(ownData), defined_(graph.tensors.size(), false) {}

  // Graph inputs and outputs exist as external values even when no node reads them.
  bool DefineIo() {
    for (int i : graph_.inputs)
      if (Value(i) == XNN_INVALID_VALUE_ID) return false;
    for (int i : graph_.outputs)
      if (Value(i) == XNN_INVALID_VALUE_ID) return false;
    return true;
  }

  // Inside this class the method hides the struct of the same name, which is why the signatures
  // spell out engine::nn::Op. A false result, from an unknown kind or a refused node, makes Build
  // fail.
  bool Op(const engine::nn::Op& op) {
    switch (op.kind) {
      case OpKind::Conv2D: return Conv(op);
      case OpKind::DepthwiseConv2D: return Depthwise(op);
      case OpKind::AveragePool2D:
      case OpKind::MaxPool2D: return Pool(op);
      case OpKind::FullyConnected: return FullyConnected(op);
      case OpKind::Reshape: return Reshape(op);
      case OpKind::Softmax: return Softmax(op);
      case OpKind::Add: return Add(op);
      case OpKind::Mean: return Mean(op);
      case OpKind::Relu: return Clamp(op, RangeOf(Activation::Relu));
      case OpKind::ReluN1To1: return Clamp(op, RangeOf(Activation::ReluN1To1));
      case OpKind::Relu6: return Clamp(op, RangeOf(Activation::Relu6));
    }
    return false;
  }

 private:
  // Defines a tensor on first use and returns the same id afterwards, so operators sharing a
  // tensor are connected through it. Constants pass a pointer into the graph's own floats; for
  // other tensors a null pointer tells XNNPACK that the contents are computed or bound later.
  uint32_t Value(int tensor) {
    if (defined_[tensor]) return uint32_t(tensor);
    const Tensor& t = graph_.tensors[tensor];
    std::vector<size_t> dims(shapes_[tensor].begin(), shapes_[tensor].end());
    uint32_t flags = 0;
    if (std::count(graph_.inputs.begin(), graph_.inputs.end(), tensor)) flags |= XNN_VALUE_FLAG_EXTERNAL_INPUT;
    if (std::count(graph_.outputs.begin(), graph_.outputs.end(), tensor)) flags |= XNN_VALUE_FLAG_EXTERNAL_OUTPUT;
    uint32_t id = 0;
    const void* data = t.constant ? t.floats.data() : nullptr;
    // Asking for the tensor's index as the id works because Build reserves one external id per
    // tensor. On failure the invalid id goes to the node definition, which XNNPACK then refuses.
    if (xnn_define_tensor_value(subgraph_, xnn_datatype_fp32, dims.size(), dims.data(), data, uint32_t(tensor), flags,
                                &id) != xnn_status_success) {
      return XNN_INVALID_VALUE_ID;
    }
    defined_[tensor] = true;
    return id;
  }

  // A value XNNPACK needs that the file does not have: a temporary result or constant data we own.
  uint32_t Extra(std::vector<size_t> dims, std::vector<float> data = {}) {
    const void* pointer = nullptr;
    // The array is moved into the runtime's ownData_ because XNNPACK does not copy it and the
    // builder is gone once Build returns. Without data the value is a temporary that a node fills.
    if (!data.empty()) pointer = ownData_.emplace_back(std::move(data)).data();
    uint32_t id = XNN_INVALID_VALUE_ID;
    xnn_define_tensor_value(subgraph_, xnn_datatype_fp32, dims.size(), dims.data(), pointer, XNN_INVALID_VALUE_ID, 0,
                            &id);
    return id;
  }

  // A missing bias, whether left off the input list or given as NO_TENSOR, becomes one zero per
  // output channel, which leaves the sums unchanged.
  uint32_t Bias(const engine::nn::Op& op, int channels) {
    if (op.inputs.size() > 2 && op.inputs[2] != NO_TENSOR) return Value(op.inputs[2]);
    return Extra({size_t(channels)}, std::vector<float>(channels, 0.0f));
  }

  static bool Ok(xnn_status s) { return s == xnn_status_success; }

  // The filter's shape is [output channels, height, width, input channels]: {16, 3, 3, 8} gives a
  // 3 x 3 kernel from 8 channels to 16, in a single group.
  bool Conv(const engine::nn::Op& op) {
    const Shape& f = shapes_[op.inputs[1]];
    const Range r = RangeOf(op.activation);
    // With this flag XNNPACK works out the padding from the input size, and the four explicit
    // paddings have to stay 0.
    const uint32_t flags = op.padding == Padding::Same ? XNN_FLAG_TENSORFLOW_SAME_PADDING : 0;
    return Ok(xnn_define_convolution_2d(subgraph_, 0, 0, 0, 0, f[1], f[2], op.strideH, op.strideW, op.dilationH,
                                        op.dilationW, 1, f[3], f[0], r.min, r.max, Value(op.inputs[0]),
                                        Value(op.inputs[1]), Bias(op, f[0]), Value(op.outputs[0]), flags));
  }

  // The filter's last dimension counts all output channels, so dividing it by the input's channels
  // gives the depth multiplier: 24 / 8 = 3. The bias has one entry per output channel, hence f[3]
  // and not the input's count.
  bool Depthwise(const engine::nn::Op& op) {
    const Shape& f = shapes_[op.inputs[1]];
    const int channels = shapes_[op.inputs[0]][3];
    const Range r = RangeOf(op.activation);
    const uint32_t flags = op.padding == Padding::Same ? XNN_FLAG_TENSORFLOW_SAME_PADDING : 0;
    return Ok(xnn_define_depthwise_convolution_2d(
        subgraph_, 0, 0, 0, 0, f[1], f[2], op.strideH, op.strideW, op.dilationH, op.dilationW, f[3] / channels,
        channels, r.min, r.max, Value(op.inputs[0]), Value(op.inputs[1]), Bias(op, f[3]), Value(op.outputs[0]), flags));
  }

  bool Pool(const engine::nn::Op& op) {
    const Range r = RangeOf(op.activation);
    const uint32_t in = Value(op.inputs[0]), out = Value(op.outputs[0]);
    // XNNPACK refuses pooling with a one-element window, so this case becomes a clamp, which still
    // applies the activation.
    if (op.filterH == 1 && op.filterW == 1 && op.strideH == 1 && op.strideW == 1) {
      return Ok(xnn_define_clamp(subgraph_, r.min, r.max, in, out, 0));  // a 1 x 1 window copies its input
    }
    const uint32_t flags = op.padding == Padding::Same ? XNN_FLAG_TENSORFLOW_SAME_PADDING : 0;
    if (op.kind == OpKind::MaxPool2D) {
      return Ok(xnn_define_max_pooling_2d(subgraph_, 0, 0, 0, 0, op.filterH, op.filterW, op.strideH, op.strideW, 1, 1,
                                          r.min, r.max, in, out, flags));
    }
    return Ok(xnn_define_average_pooling_2d(subgraph_, 0, 0, 0, 0, op.filterH, op.filterW, op.strideH, op.strideW,
                                            r.min, r.max, in, out, flags));
  }

  // Weights are [outputs, inputs], so their first dimension gives the length of a zero bias. When
  // flattening, an input of {1, 7, 7, 64} meets weights with 3136 inputs as {1, 3136}.
  bool FullyConnected(const engine::nn::Op& op) {
    const Range r = RangeOf(op.activation);
    const int outputs = shapes_[op.inputs[1]][0];
    // The file format flattens the input to [batch, inputs] unless told to keep its dimensions.
    const uint32_t flags = op.keepNumDims ? 0 : XNN_FLAG_TENSORFLOW_RESHAPE_2D;
    return Ok(xnn_define_fully_connected(subgraph_, r.min, r.max, Value(op.inputs[0]), Value(op.inputs[1]),
                                         Bias(op, outputs), Value(op.outputs[0]), flags));
  }

  // The target is the inferred shape of the result, fixed when the node is defined; other input
  // shapes need a new runtime.
  bool Reshape(const engine::nn::Op& op) {
    const Shape& s = shapes_[op.outputs[0]];
    std::vector<size_t> dims(s.begin(), s.end());
    return Ok(
        xnn_define_static_reshape(subgraph_, dims.size(), dims.data(), Value(op.inputs[0]), Value(op.outputs[0]), 0));
  }

  bool Softmax(const engine::nn::Op& op) {
    uint32_t in = Value(op.inputs[0]);
    // XNNPACK's softmax has no beta, so the input is first multiplied by a one-element constant
    // that broadcasts over it: with beta 2, {1, 3} becomes {2, 6}.
    if (op.beta != 1.0f) {
      const Shape& s = shapes_[op.inputs[0]];
      const uint32_t scaled = Extra({s.begin(), s.end()});
      if (!Ok(xnn_define_multiply2(subgraph_, -INF, INF, in, Extra({1}, {op.beta}), scaled, 0))) return false;
      in = scaled;
    }
    return Ok(xnn_define_softmax(subgraph_, in, Value(op.outputs[0]), 0));
  }

  bool Add(const engine::nn::Op& op) {
    const Range r = RangeOf(op.activation);
    return Ok(
        xnn_define_add2(subgraph_, r.min, r.max, Value(op.inputs[0]), Value(op.inputs[1]), Value(op.outputs[0]), 0));
  }

  // Averages over height and width only. For an input of {2, 7, 7, 64} the pooled value is {2, 1,
  // 1, 64}, and without keepDims a reshape then makes it {2, 64}.
  bool Mean(const engine::nn::Op& op) {
    const Shape& in = shapes_[op.inputs[0]];
    if (op.keepDims) {
      return Ok(
          xnn_define_global_average_pooling_2d(subgraph_, -INF, INF, Value(op.inputs[0]), Value(op.outputs[0]), 0));
    }
    // XNNPACK's result keeps the 1 x 1 pixel; the file's drops it.
    const uint32_t pooled = Extra({size_t(in[0]), 1, 1, size_t(in[3])});
    const size_t dims[2] = {size_t(in[0]), size_t(in[3])};
    return Ok(xnn_define_global_average_pooling_2d(subgraph_, -INF, INF, Value(op.inputs[0]), pooled, 0)) &&
           Ok(xnn_define_static_reshape(subgraph_, 2, dims, pooled, Value(op.outputs[0]), 0));
  }

  bool Clamp(const engine::nn::Op& op, Range r) {
    return Ok(xnn_define_clamp(subgraph_, r.min, r.max, Value(op.inputs[0]), Value(op.outputs[0]), 0));
  }

  const Graph& graph_;
  const std::vector<Shape>& shapes_;
  xnn_subgraph_t subgraph_;
  std::deque<std::vector<float>>& ownData_;
  std::vector<bool> defined_;
};

}  // namespace

std::unique_ptr<XnnRuntime> XnnRuntime::Create(std::shared_ptr<const Graph> graph, const std::vector<Shape>& shapes,
                                               std::string& error) {
  if (!InitializeXnnpack(error)) return nullptr;
  std::unique_ptr<XnnRuntime> runtime(new XnnRuntime());
  // Build reads graph_, so it has to be set first. If Build fails, the unique_ptr destroys the
  // half-built runtime, and the destructor skips handles that are still null.
  runtime->graph_ = std::move(graph);
  if (!runtime->Build(shapes, error)) return nullptr;
  return runtime;
}

namespace {

// The worker threads every runtime shares: a network's operators split their
// output tiles among them, each output still computed by one thread in the
// same order, so results do not depend on the thread count. Made on first
// use and kept for the process (kept interpreters may outlive any owner).
pthreadpool_t SharedThreadPool() {
  // Between 1 and 4 threads: 8 reported cores give 4, 2 give 2, and 0, which the standard library
  // may return when it cannot tell, gives 1.
  static const pthreadpool_t pool = pthreadpool_create(std::min(4u, std::max(1u, std::thread::hardware_concurrency())));
  return pool;
}

}  // namespace

bool XnnRuntime::Build(const std::vector<Shape>& shapes, std::string& error) {
  // Reserves the ids 0 to tensors.size() - 1 for the graph's tensors; the values made by Extra get
  // ids beyond them.
  if (xnn_create_subgraph(uint32_t(graph_->tensors.size()), 0, &subgraph_) != xnn_status_success) {
    error = "XNNPACK: cannot create a subgraph";
    return false;
  }
  Builder builder(*graph_, shapes, subgraph_, ownData_);
  if (!builder.DefineIo()) {
    error = "XNNPACK: cannot define the graph's inputs and outputs";
    return false;
  }
  const std::vector<bool> live = LiveOps(*graph_);
  for (size_t k = 0; k < graph_->ops.size(); ++k) {
    if (live[k] && !builder.Op(graph_->ops[k])) {
      error =
          "operator " + std::to_string(k) + " (" + OpName(graph_->ops[k].kind) + "): XNNPACK refuses its parameters";
      return false;
    }
  }
  if (xnn_create_runtime_v2(subgraph_, SharedThreadPool(), 0, &runtime_) != xnn_status_success) {
    error = "XNNPACK: cannot create the runtime";
    return false;
  }
  return true;
}

// The members are destroyed after this body, so the constant data in graph_ and ownData_ is still
// there while XNNPACK's objects are deleted.
XnnRuntime::~XnnRuntime() {
  if (runtime_) xnn_delete_runtime(runtime_);
  if (subgraph_) xnn_delete_subgraph(subgraph_);
}

// The tensor index is passed as the XNNPACK id, so it must name a graph input or output, the
// values Value() marks as external. Only the pointers are handed over, no data is copied.
bool XnnRuntime::Bind(const std::vector<std::pair<int, float*>>& buffers, std::string& error) {
  std::vector<xnn_external_value> values;
  for (const auto& [tensor, data] : buffers) values.push_back({uint32_t(tensor), data});
  if (xnn_setup_runtime(runtime_, values.size(), values.data()) != xnn_status_success) {
    error = "XNNPACK: cannot bind the input and output buffers";
    return false;
  }
  return true;
}

bool XnnRuntime::Invoke(std::string& error) {
  if (xnn_invoke_runtime(runtime_) != xnn_status_success) {
    error = "XNNPACK: the network failed to run";
    return false;
  }
  return true;
}

}  // namespace engine::nn

/*
 * Turns the bytes of a TFLite file into a self-contained Graph, or into one message saying why
 * not. ReadModel copies the bytes to aligned storage, verifies the FlatBuffer and only then lets a
 * Reader walk it. The Reader copies tensors first, then operators with their options, and at the
 * end CheckOrder tests the tensor indices and the execution order across the whole graph. Each
 * step returns false through Fail, which ends the walk with the first message kept.
 */
#include "engine/nn/model_reader.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "tflite_model_generated.h"

namespace engine::nn {
namespace fb = engine::nn::tflite;

namespace {

// Larger than any sketch network needs, small enough that a damaged file
// cannot make us allocate gigabytes.
constexpr int MAX_RANK = 4;
// 2^24 is 16,777,216 elements, or 64 MiB at four bytes each. The limit holds for each tensor by
// itself.
constexpr int64_t MAX_TENSOR_ELEMENTS = int64_t(1) << 24;
constexpr uint32_t SCHEMA_VERSION = 3;

// Collects the first error with its context and stops the reader.
class Reader {
 public:
  // Only a reference is kept, so the verified buffer behind the model must outlive the Reader.
  explicit Reader(const fb::Model& model) : model_(model) {}

  std::shared_ptr<const Graph> Read();
  const std::string& Error() const { return error_; }

 private:
  // The result is false in every case, so a check can report and leave in one statement: return
  // Fail(...).
  bool Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
  }
  bool ReadTensor(int index, const fb::Tensor* t, Tensor& out);
  bool ReadOp(int index, const fb::Operator* op, Op& out);
  bool ReadOptions(const std::string& where, const fb::Operator& op, Op& out);
  bool CheckOrder(const Graph& graph);
  std::optional<OpKind> Kind(const fb::OperatorCode* code);

  const fb::Model& model_;
  std::string error_;
};

std::string TensorWhere(int index) { return "tensor " + std::to_string(index); }

// None comes back both for "no activation" and for one that has no counterpart here, so the caller
// has to look at the flag and not at the result alone.
Activation ActivationOf(fb::ActivationFunctionType a, bool& supported) {
  supported = true;
  switch (a) {
    case fb::ActivationFunctionType_NONE: return Activation::None;
    case fb::ActivationFunctionType_RELU: return Activation::Relu;
    case fb::ActivationFunctionType_RELU_N1_TO_1: return Activation::ReluN1To1;
    case fb::ActivationFunctionType_RELU6: return Activation::Relu6;
    default: supported = false; return Activation::None;
  }
}

bool PaddingOf(fb::Padding p, Padding& out) {
  if (p == fb::Padding_SAME) out = Padding::Same;
  else if (p == fb::Padding_VALID) out = Padding::Valid;
  else return false;
  return true;
}

// The fields the options of a convolution and of a depthwise convolution
// share; false for an unknown padding.
template <class Options>
bool ConvolutionOptions(const Options& o, Op& out) {
  if (!PaddingOf(o.padding(), out.padding)) return false;
  out.strideW = o.stride_w();
  out.strideH = o.stride_h();
  out.dilationW = o.dilation_w_factor();
  out.dilationH = o.dilation_h_factor();
  return true;
}

// Inputs each operator takes, and which of them may be left out (-1).
struct Arity {
  // Bounds on the length of the operator's input list, both inclusive. A -1 entry counts as an
  // input here; CheckOrder decides later whether it is allowed in that slot.
  int minInputs, maxInputs;
};
// The optional third input of the first group is the bias, and the optional second input of
// Reshape is the target shape. Kinds that fall to the default take just their data input, so a new
// kind with more inputs needs its own case.
Arity ArityOf(OpKind kind) {
  switch (kind) {
    case OpKind::Conv2D:
    case OpKind::DepthwiseConv2D:
    case OpKind::FullyConnected: return {2, 3};
    case OpKind::Add:
    case OpKind::Mean: return {2, 2};
    case OpKind::Reshape: return {1, 2};
    default: return {1, 1};
  }
}

}  // namespace

// The switch has no default, which lets a compiler warn when a new OpKind lacks a name. The "?" is
// reached only by a value outside the enum.
const char* OpName(OpKind kind) {
  switch (kind) {
    case OpKind::Add: return "ADD";
    case OpKind::AveragePool2D: return "AVERAGE_POOL_2D";
    case OpKind::Conv2D: return "CONV_2D";
    case OpKind::DepthwiseConv2D: return "DEPTHWISE_CONV_2D";
    case OpKind::FullyConnected: return "FULLY_CONNECTED";
    case OpKind::MaxPool2D: return "MAX_POOL_2D";
    case OpKind::Relu: return "RELU";
    case OpKind::ReluN1To1: return "RELU_N1_TO_1";
    case OpKind::Relu6: return "RELU6";
    case OpKind::Reshape: return "RESHAPE";
    case OpKind::Softmax: return "SOFTMAX";
    case OpKind::Mean: return "MEAN";
  }
  return "?";
}

// An operator with a custom name is refused before its number is looked at, because the number
// does not tell what such an operator computes. An empty result makes ReadOp report the operator
// as unsupported.
std::optional<OpKind> Reader::Kind(const fb::OperatorCode* code) {
  if (!code || code->custom_code()) return std::nullopt;
  // Older files carry only the one-byte code; newer ones both (the larger wins).
  int value = std::max<int>(code->deprecated_builtin_code(), code->builtin_code());
  // Example: an older file stores 3 (CONV_2D) in the one-byte field, the newer field reads as its
  // default 0, and the maximum gives 3.
  switch (value) {
    case fb::BuiltinOperator_ADD: return OpKind::Add;
    case fb::BuiltinOperator_AVERAGE_POOL_2D: return OpKind::AveragePool2D;
    case fb::BuiltinOperator_CONV_2D: return OpKind::Conv2D;
    case fb::BuiltinOperator_DEPTHWISE_CONV_2D: return OpKind::DepthwiseConv2D;
    case fb::BuiltinOperator_FULLY_CONNECTED: return OpKind::FullyConnected;
    case fb::BuiltinOperator_MAX_POOL_2D: return OpKind::MaxPool2D;
    case fb::BuiltinOperator_RELU: return OpKind::Relu;
    case fb::BuiltinOperator_RELU_N1_TO_1: return OpKind::ReluN1To1;
    case fb::BuiltinOperator_RELU6: return OpKind::Relu6;
    case fb::BuiltinOperator_RESHAPE: return OpKind::Reshape;
    case fb::BuiltinOperator_SOFTMAX: return OpKind::Softmax;
    case fb::BuiltinOperator_MEAN: return OpKind::Mean;
    default: return std::nullopt;
  }
}

// Fills a default-constructed Tensor. A tensor with data in its buffer becomes a constant; one
// without data stays non-constant and must get its values as a graph input or an operator's
// result, which CheckOrder enforces.
bool Reader::ReadTensor(int index, const fb::Tensor* t, Tensor& out) {
  const std::string where = TensorWhere(index);
  if (!t) return Fail(where + ": missing");
  if (t->name()) out.name = t->name()->str();
  if (t->is_variable()) return Fail(where + ": variable tensors are not supported");
  // Without a shape table the shape stays empty, which means a scalar with one element.
  if (t->shape()) {
    if (t->shape()->size() > MAX_RANK) return Fail(where + ": rank above " + std::to_string(MAX_RANK));
    for (int d : *t->shape()) {
      if (d < 1) return Fail(where + ": dimension " + std::to_string(d) + " in its shape");
      out.shape.push_back(d);
    }
  }
  // Tested before the byte count is worked out below, so that multiplying the element count by 4
  // cannot overflow, even for a shape whose count saturated.
  if (ElementCount(out.shape) > MAX_TENSOR_ELEMENTS) return Fail(where + ": too many elements");
  if (t->type() == fb::TensorType_FLOAT32) out.type = ElementType::Float32;
  else if (t->type() == fb::TensorType_INT32) out.type = ElementType::Int32;
  else return Fail(where + ": element type " + std::to_string(t->type()) + " is not supported (float32 only)");

  const auto* buffers = model_.buffers();
  if (!buffers || t->buffer() >= buffers->size())
    return Fail(where + ": buffer " + std::to_string(t->buffer()) + " out of range");
  const fb::Buffer* buffer = buffers->Get(t->buffer());
  // A nonzero offset or size says that the data lies behind the FlatBuffer in the file, where the
  // verifier has not looked.
  if (buffer && (buffer->offset() != 0 || buffer->size() != 0))
    return Fail(where + ": data outside the FlatBuffer is not supported");
  // Buffer 0 is the format's conventional empty buffer, so its content is not considered. Int32
  // tensors serve only as constant parameters (shapes, axes) and operator results must be float32,
  // so an int32 tensor without data could never receive a value.
  if (t->buffer() == 0 || !buffer || !buffer->data() || buffer->data()->size() == 0) {
    if (out.type != ElementType::Float32) return Fail(where + ": int32 tensors must be constant");
    return true;
  }
  out.constant = true;
  const size_t bytes = buffer->data()->size();
  // Both element types take four bytes. A shape of [2, 3] has 6 elements and needs exactly 24
  // bytes; a longer buffer is refused as well as a shorter one.
  if (bytes != size_t(ElementCount(out.shape)) * 4) {
    return Fail(where + ": buffer " + std::to_string(t->buffer()) + " holds " + std::to_string(bytes) +
                " bytes, its shape needs " + std::to_string(ElementCount(out.shape) * 4));
  }
  if (out.type == ElementType::Float32) {
    out.floats.resize(bytes / 4);
    // Copied rather than referenced, because the buffer that ReadModel parses is gone when the
    // Graph is in use.
    std::memcpy(out.floats.data(), buffer->data()->data(), bytes);
  } else {
    out.ints.resize(bytes / 4);
    std::memcpy(out.ints.data(), buffer->data()->data(), bytes);
  }
  return true;
}

// Expects out.kind to be set, since it selects the options table. The typed accessors give null
// when the table is absent or of another type. Convolutions and pooling cannot do without theirs;
// fully connected, add, reshape and mean then keep the defaults of Op.
bool Reader::ReadOptions(const std::string& where, const fb::Operator& op, Op& out) {
  bool activationOk = true;
  // The lambda only records an unsupported activation, so the cases can go on; the flag is tested
  // once after the switch.
  auto activation = [&](fb::ActivationFunctionType a) { out.activation = ActivationOf(a, activationOk); };
  auto missing = [&](const char* table) { return Fail(where + ": missing " + std::string(table)); };
  switch (out.kind) {
    case OpKind::Conv2D: {
      const auto* o = op.builtin_options_as_Conv2DOptions();
      if (!o) return missing("Conv2DOptions");
      if (!ConvolutionOptions(*o, out)) return Fail(where + ": unknown padding");
      activation(o->fused_activation_function());
      break;
    }
    case OpKind::DepthwiseConv2D: {
      const auto* o = op.builtin_options_as_DepthwiseConv2DOptions();
      if (!o) return missing("DepthwiseConv2DOptions");
      if (!ConvolutionOptions(*o, out)) return Fail(where + ": unknown padding");
      activation(o->fused_activation_function());
      break;
    }
    case OpKind::AveragePool2D:
    case OpKind::MaxPool2D: {
      const auto* o = op.builtin_options_as_Pool2DOptions();
      if (!o) return missing("Pool2DOptions");
      if (!PaddingOf(o->padding(), out.padding)) return Fail(where + ": unknown padding");
      out.strideW = o->stride_w();
      out.strideH = o->stride_h();
      out.filterW = o->filter_width();
      out.filterH = o->filter_height();
      // Shape inference takes the window size from these fields, unlike a convolution, whose
      // window comes from the shape of its filter tensor.
      if (out.filterW < 1 || out.filterH < 1) return Fail(where + ": pooling window below 1");
      activation(o->fused_activation_function());
      break;
    }
    case OpKind::FullyConnected:
      if (const auto* o = op.builtin_options_as_FullyConnectedOptions()) {
        // Format 0 is the plain row layout. Other formats reorder the weights, which would be read
        // as wrong values here.
        if (o->weights_format() != 0) return Fail(where + ": shuffled weights are not supported");
        out.keepNumDims = o->keep_num_dims();
        activation(o->fused_activation_function());
      }
      break;
    case OpKind::Softmax: {
      // Without the table the beta is 0, as the format's default says (a uniform result).
      const auto* o = op.builtin_options_as_SoftmaxOptions();
      out.beta = o ? o->beta() : 0.0f;
      break;
    }
    case OpKind::Add:
      if (const auto* o = op.builtin_options_as_AddOptions()) activation(o->fused_activation_function());
      break;
    case OpKind::Reshape:
      // Copied as it stands, -1 included. Shape inference resolves and checks it, because that
      // takes the input's element count.
      if (const auto* o = op.builtin_options_as_ReshapeOptions(); o && o->new_shape()) {
        out.newShape.assign(o->new_shape()->begin(), o->new_shape()->end());
      }
      break;
    case OpKind::Mean:
      if (const auto* o = op.builtin_options_as_ReducerOptions()) out.keepDims = o->keep_dims();
      break;
    default: break;
  }
  if (!activationOk) return Fail(where + ": fused activation is not supported");
  // Runs for each kind that gets here: operators without strides or dilations still hold the
  // default 1 from Op and pass. Shape inference divides by the stride, so a 0 must not get
  // through.
  if (out.strideW < 1 || out.strideH < 1) return Fail(where + ": stride below 1");
  if (out.dilationW < 1 || out.dilationH < 1) return Fail(where + ": dilation below 1");
  return true;
}

// Copies the tensor indices unchecked; CheckOrder must accept them before anything uses them to
// index the tensors.
bool Reader::ReadOp(int index, const fb::Operator* op, Op& out) {
  std::string where = "operator " + std::to_string(index);
  if (!op) return Fail(where + ": missing");
  const auto* codes = model_.operator_codes();
  if (!codes || op->opcode_index() >= codes->size()) return Fail(where + ": operator code out of range");
  std::optional<OpKind> kind = Kind(codes->Get(op->opcode_index()));
  if (!kind) return Fail(where + ": operator is not supported");
  // Set before the steps below, since the message prefix, the arity and the options all depend on
  // the kind.
  out.kind = *kind;
  where += std::string(" (") + OpName(out.kind) + ")";
  if (op->inputs()) out.inputs.assign(op->inputs()->begin(), op->inputs()->end());
  if (op->outputs()) out.outputs.assign(op->outputs()->begin(), op->outputs()->end());
  const Arity arity = ArityOf(out.kind);
  if (int(out.inputs.size()) < arity.minInputs || int(out.inputs.size()) > arity.maxInputs) {
    return Fail(where + ": " + std::to_string(out.inputs.size()) + " inputs");
  }
  // Exactly one result per operator is what lets CheckOrder and shape inference read outputs[0]
  // without a test.
  if (out.outputs.size() != 1) return Fail(where + ": " + std::to_string(out.outputs.size()) + " outputs");
  return ReadOptions(where, *op, out);
}

// Every tensor an operator reads exists and is ready (a graph input, a
// constant or an earlier result); every result is written exactly once.
bool Reader::CheckOrder(const Graph& graph) {
  // Walks the operators in file order with one flag per tensor. Example: if operator 0 reads
  // tensor 5 and only operator 1 writes it, the flag is still false at operator 0 and the model is
  // refused; operators are not reordered.
  const int count = int(graph.tensors.size());
  std::vector<bool> ready(count, false);
  for (int i = 0; i < count; ++i) ready[i] = graph.tensors[i].constant;
  for (int i : graph.inputs) {
    if (i < 0 || i >= count) return Fail("graph input " + std::to_string(i) + " out of range");
    // The flag is already set for constants and for inputs seen earlier in this loop, so one test
    // covers both cases.
    if (ready[i]) return Fail("graph input " + TensorWhere(i) + " is constant or listed twice");
    if (graph.tensors[i].type != ElementType::Float32) return Fail("graph input " + TensorWhere(i) + " is not float32");
    ready[i] = true;
  }
  for (size_t k = 0; k < graph.ops.size(); ++k) {
    const Op& op = graph.ops[k];
    const std::string where = "operator " + std::to_string(k) + " (" + OpName(op.kind) + ")";
    for (size_t slot = 0; slot < op.inputs.size(); ++slot) {
      const int i = op.inputs[slot];
      // ArityOf allows a third input only for convolutions and fully connected layers, so slot 2
      // is their bias. A -1 in slot 0 or 1 falls through to the range check and fails.
      const bool optional = slot == 2;  // only a bias may be left out
      if (i == NO_TENSOR && optional) continue;
      if (i < 0 || i >= count) return Fail(where + ": input " + std::to_string(i) + " out of range");
      if (!ready[i]) return Fail(where + ": reads " + TensorWhere(i) + " before it is computed");
    }
    const int o = op.outputs[0];
    if (o < 0 || o >= count) return Fail(where + ": output " + std::to_string(o) + " out of range");
    if (ready[o]) return Fail(where + ": output " + TensorWhere(o) + " is constant, an input or already computed");
    if (graph.tensors[o].type != ElementType::Float32) return Fail(where + ": output is not float32");
    // Set only after the inputs were checked, so an operator that reads its own result is refused.
    ready[o] = true;
  }
  for (int i : graph.outputs) {
    if (i < 0 || i >= count) return Fail("graph output " + std::to_string(i) + " out of range");
    // A ready tensor can be a constant, a graph input or a result; only a result is accepted. The
    // Interpreter gives outputs buffers of their own, apart from the input buffers.
    if (!ready[i] || graph.tensors[i].constant ||
        std::find(graph.inputs.begin(), graph.inputs.end(), i) != graph.inputs.end()) {
      return Fail("graph output " + TensorWhere(i) + " is not computed by an operator");
    }
  }
  return true;
}

// Returns null with the message in Error() on failure. The half-filled graph is released then, so
// a caller sees only graphs that passed CheckOrder.
std::shared_ptr<const Graph> Reader::Read() {
  if (model_.version() != SCHEMA_VERSION) {
    Fail("model version " + std::to_string(model_.version()) + ", expected 3");
    return nullptr;
  }
  if (!model_.subgraphs() || model_.subgraphs()->size() == 0) {
    Fail("model has no subgraph");
    return nullptr;
  }
  const fb::SubGraph* sub = model_.subgraphs()->Get(0);
  // Empty lists are refused along with missing ones, so an accepted graph has at least one
  // operator, one input and one output.
  if (!sub || !sub->tensors() || !sub->operators() || sub->operators()->size() == 0 || !sub->inputs() ||
      !sub->outputs() || sub->inputs()->size() == 0 || sub->outputs()->size() == 0) {
    Fail("subgraph 0 lacks tensors, operators, inputs or outputs");
    return nullptr;
  }
  auto graph = std::make_shared<Graph>();
  if (model_.description()) graph->description = model_.description()->str();
  graph->tensors.resize(sub->tensors()->size());
  for (size_t i = 0; i < graph->tensors.size(); ++i) {
    if (!ReadTensor(int(i), sub->tensors()->Get(i), graph->tensors[i])) return nullptr;
  }
  graph->ops.resize(sub->operators()->size());
  for (size_t i = 0; i < graph->ops.size(); ++i) {
    if (!ReadOp(int(i), sub->operators()->Get(i), graph->ops[i])) return nullptr;
  }
  graph->inputs.assign(sub->inputs()->begin(), sub->inputs()->end());
  graph->outputs.assign(sub->outputs()->begin(), sub->outputs()->end());
  // Has to come last: it needs the constant flags and types of the tensors as well as the index
  // lists of all operators.
  if (!CheckOrder(*graph)) return nullptr;
  return graph;
}

std::shared_ptr<const Graph> ReadModel(std::span<const uint8_t> bytes, std::string& error) {
  // The FlatBuffer verifier wants its scalars aligned; the caller's bytes need not be.
  std::vector<uint64_t> aligned((bytes.size() + 7) / 8);
  // Ten bytes, for example, round up to two 8-byte words and the unused tail stays zero. The
  // verifier still gets the real size of 10, so the padding does not count as file content.
  if (!bytes.empty()) std::memcpy(aligned.data(), bytes.data(), bytes.size());
  const auto* data = reinterpret_cast<const uint8_t*>(aligned.data());
  // The identifier occupies bytes 4 to 7, so the length has to be tested first.
  if (bytes.size() < 8 || !fb::ModelBufferHasIdentifier(data)) {
    error = "not a TFLite model (no \"TFL3\" identifier)";
    return nullptr;
  }
  // The limits on nesting and table count bound the work that a damaged file can cause.
  flatbuffers::Verifier verifier(data, bytes.size(), /*max_depth=*/64, /*max_tables=*/1000000);
  if (!fb::VerifyModelBuffer(verifier)) {
    error = "damaged model file (FlatBuffer verification failed)";
    return nullptr;
  }
  // The generated accessors follow offsets without bounds checks, so this must stay behind the
  // verification. The aligned copy lives until the function returns, which covers the whole walk.
  Reader reader(*fb::GetModel(data));
  auto graph = reader.Read();
  if (!graph) error = reader.Error();
  return graph;
}

}  // namespace engine::nn

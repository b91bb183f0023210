#pragma once
// Writes small TFLite model files for tests, with the schema's generated
// builders: float32 activations, constant float32/int32 data, the operators
// our layer runs. Files follow the rules every reader accepts (both opcode
// fields, explicit defaults, buffer 0 empty, constants 16-byte aligned).
#include <cstdint>
#include <string>
#include <vector>

namespace nn_test {

using Shape = std::vector<int>;

enum class Code {
  Add = 0,
  AveragePool2D = 1,
  Conv2D = 3,
  DepthwiseConv2D = 4,
  FullyConnected = 9,
  MaxPool2D = 17,
  Relu = 19,
  Relu6 = 21,
  Reshape = 22,
  Softmax = 25,
  Mean = 40
};
enum class Fused { None = 0, Relu = 1, Relu6 = 3 };
enum class Pad { Same = 0, Valid = 1 };

class ModelBuilder {
 public:
  // An activation tensor; returns its index.
  int Tensor(const std::string& name, Shape shape);
  // Constant tensors; return their index. `values` must fill `shape`.
  int Constant(const std::string& name, Shape shape, std::vector<float> values);
  int IntConstant(const std::string& name, std::vector<int32_t> values);

  // bias may be -1 (absent: the operator then has two inputs).
  void Conv2D(int in, int filter, int bias, int out, Pad pad = Pad::Same, int stride = 1, Fused act = Fused::None);
  void DepthwiseConv2D(int in, int filter, int bias, int out, int multiplier, Pad pad = Pad::Same, int stride = 1,
                       Fused act = Fused::None);
  // kind: Code::MaxPool2D or Code::AveragePool2D; square window of `size` pixels.
  void Pool(Code kind, int in, int out, int size, int stride, Pad pad, Fused act = Fused::None);
  void FullyConnected(int in, int weights, int bias, int out, Fused act = Fused::None);
  void Reshape(int in, int out, Shape shape);
  void Softmax(int in, int out, float beta = 1.0f);
  void Add(int a, int b, int out, Fused act = Fused::None);
  // kind: Code::Relu or Code::Relu6.
  void Activation(Code kind, int in, int out);
  void Mean(int in, int out, std::vector<int32_t> axes, bool keepDims);

  // An operator with any code and no options, for files we must reject.
  void Raw(int code, std::vector<int> inputs, std::vector<int> outputs);

  std::vector<uint8_t> Finish(std::vector<int> inputs, std::vector<int> outputs) const;

  struct TensorSpec {
    std::string name;
    Shape shape;
    bool isInt = false;
    std::vector<uint8_t> data;
  };
  struct OpSpec {
    int code = 0;
    std::vector<int> inputs{}, outputs{};
    int optionsType = 0;
    // Option fields, in the option table's slot order.
    std::vector<int> ints{};
    float beta = 1.0f;
    Shape newShape{};
  };

 private:
  std::vector<TensorSpec> tensors_;
  std::vector<OpSpec> ops_;
};

}  // namespace nn_test

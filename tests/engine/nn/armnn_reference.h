#pragma once
// Runs a TFLite model file on Arm NN's CPU reference back end: an
// independent reader and set of kernels to check ours against.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace nn_test {

class ArmnnReference {
 public:
  // Parses and loads the model; throws std::runtime_error when Arm NN rejects it.
  explicit ArmnnReference(const std::vector<uint8_t>& model);
  ~ArmnnReference();

  // Runs the network; inputs and outputs in the model's subgraph order.
  std::vector<std::vector<float>> Run(const std::vector<std::vector<float>>& inputs);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace nn_test

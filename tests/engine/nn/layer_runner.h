#pragma once
// Runs a model file through our TFL_* calls, the way the game does.
#include <cstdint>
#include <vector>

namespace nn_test {

struct LayerResult {
  std::vector<std::vector<float>> outputs;
  std::vector<std::vector<int>> shapes;
};

// Loads, allocates, copies the inputs in (model order), invokes and copies
// every output out. Throws std::runtime_error naming the call that failed.
LayerResult RunLayer(const std::vector<uint8_t>& model, const std::vector<std::vector<float>>& inputs);

}  // namespace nn_test

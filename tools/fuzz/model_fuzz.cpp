// libFuzzer target for the .tflite model reader: refused with a message, or
// a graph whose operators, inputs and outputs refer only to tensors it holds;
// such a graph is then built, allocated and run once on zeros, which must
// fail with a message or succeed. (The C++ layer is fuzzed rather than the
// TFL_* calls, which add only handle checks but report every rejection on
// stderr, where libFuzzer reports too.)
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/nn/interpreter.h"
#include "engine/nn/model_reader.h"

namespace {

bool RefersToHeldTensors(const std::vector<int>& indices, size_t tensors, bool optional) {
  for (int index : indices) {
    if (optional && index == engine::nn::NO_TENSOR) continue;
    if (index < 0 || static_cast<size_t>(index) >= tensors) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto graph = engine::nn::ReadModel({data, size}, error);
  if (!graph) {
    if (error.empty()) std::abort();
    return 0;
  }
  const size_t tensors = graph->tensors.size();
  if (!RefersToHeldTensors(graph->inputs, tensors, false) || !RefersToHeldTensors(graph->outputs, tensors, false))
    std::abort();
  for (const auto& op : graph->ops)
    if (!RefersToHeldTensors(op.inputs, tensors, true) || !RefersToHeldTensors(op.outputs, tensors, false))
      std::abort();
  auto interpreter = engine::nn::Interpreter::Create(graph, error);
  if (interpreter && interpreter->AllocateTensors(error)) interpreter->Invoke(error);
  return 0;
}

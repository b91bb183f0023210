/*
 * Parses a TFLite model with Arm NN, optimises it for the CpuRef back end and loads it into a
 * runtime, all in the constructor. The binding id and tensor info of the inputs and outputs are
 * kept from the parser. Run then lays Arm NN tensors over the caller's and the result's float
 * vectors and executes the loaded network, so one object serves many runs.
 */
#include "tests/engine/nn/armnn_reference.h"

#include <armnn/ArmNN.hpp>
#include <armnnTfLiteParser/ITfLiteParser.hpp>

#include <stdexcept>

namespace nn_test {

struct ArmnnReference::Impl {
  armnnTfLiteParser::ITfLiteParserPtr parser = armnnTfLiteParser::ITfLiteParser::Create();
  armnn::IRuntimePtr runtime = armnn::IRuntime::Create(armnn::IRuntime::CreationOptions());
  armnn::NetworkId network = 0;
  std::vector<armnnTfLiteParser::BindingPointInfo> inputs, outputs;
};

ArmnnReference::ArmnnReference(const std::vector<uint8_t>& model) : impl_(std::make_unique<Impl>()) {
  armnn::INetworkPtr network = impl_->parser->CreateNetworkFromBinary(model);
  armnn::IOptimizedNetworkPtr optimized =
      armnn::Optimize(*network, {armnn::Compute::CpuRef}, impl_->runtime->GetDeviceSpec());
  if (!optimized) throw std::runtime_error("Arm NN cannot optimise the network");
  std::string message;
  // The network id comes back through the first argument, and Run needs it later; the optimised
  // network is moved into the runtime.
  if (impl_->runtime->LoadNetwork(impl_->network, std::move(optimized), message, armnn::INetworkProperties()) !=
      armnn::Status::Success) {
    throw std::runtime_error("Arm NN cannot load the network: " + message);
  }
  for (const std::string& name : impl_->parser->GetSubgraphInputTensorNames(0)) {
    impl_->inputs.push_back(impl_->parser->GetNetworkInputBindingInfo(0, name));
  }
  for (const std::string& name : impl_->parser->GetSubgraphOutputTensorNames(0)) {
    impl_->outputs.push_back(impl_->parser->GetNetworkOutputBindingInfo(0, name));
  }
}

// Defaulted here because unique_ptr can destroy Impl only where Impl is a complete type.
ArmnnReference::~ArmnnReference() = default;

std::vector<std::vector<float>> ArmnnReference::Run(const std::vector<std::vector<float>>& inputs) {
  armnn::InputTensors in;
  for (size_t i = 0; i < impl_->inputs.size(); ++i) {
    const auto& [id, info] = impl_->inputs[i];
    // at() throws std::out_of_range when too few inputs are given; surplus inputs are ignored.
    if (inputs.at(i).size() != info.GetNumElements()) throw std::runtime_error("input size differs from the model's");
    in.push_back({id, armnn::ConstTensor(info, inputs[i].data())});
  }
  std::vector<std::vector<float>> results;
  // Each result vector gets its full size first, because the output tensors below write through
  // raw pointers into them.
  for (const auto& [id, info] : impl_->outputs) results.emplace_back(info.GetNumElements());
  armnn::OutputTensors out;
  for (size_t i = 0; i < impl_->outputs.size(); ++i) {
    out.push_back({impl_->outputs[i].first, armnn::Tensor(impl_->outputs[i].second, results[i].data())});
  }
  if (impl_->runtime->EnqueueWorkload(impl_->network, in, out) != armnn::Status::Success) {
    throw std::runtime_error("Arm NN failed to run the network");
  }
  return results;
}

}  // namespace nn_test

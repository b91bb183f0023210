// libFuzzer target: any bytes given to the model reader must be rejected or
// loaded cleanly; a loaded model is then allocated and run once on zeros.
// (The C++ layer is fuzzed rather than the TFL_* calls, which add only handle
// checks but report every rejection on stderr, where libFuzzer reports too.)
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/nn/interpreter.h"
#include "engine/nn/model_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto graph = engine::nn::ReadModel({data, size}, error);
    if (!graph) return 0;
    auto interpreter = engine::nn::Interpreter::Create(graph, error);
    if (interpreter && interpreter->AllocateTensors(error)) interpreter->Invoke(error);
    return 0;
}

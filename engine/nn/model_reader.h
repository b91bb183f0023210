#pragma once
// Reads a TFLite model file (FlatBuffer, identifier "TFL3") into a Graph.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/nn/graph.h"

namespace engine::nn {

// Verifies the FlatBuffer and the graph it describes and copies it out, so
// the bytes may be released afterwards. Subgraph 0 is the network; only
// float32 graphs of the operators in OpKind are accepted. On failure returns
// null and sets `error` to what is wrong, naming the table, index and field.
// Tensor shapes are not checked here (see shape_inference.h).
std::shared_ptr<const Graph> ReadModel(std::span<const uint8_t> bytes, std::string& error);

// The operator's name as the file format spells it ("CONV_2D"), for messages.
const char* OpName(OpKind kind);

}  // namespace engine::nn

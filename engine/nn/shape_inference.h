#pragma once
// Works out every tensor's shape from the graph inputs' shapes, operator by
// operator, and rejects operators whose operands do not fit together.
#include <string>
#include <vector>

#include "engine/nn/graph.h"

namespace engine::nn {

// `shapes` holds one shape per tensor; the graph inputs' entries are used as
// given, constants take their declared shapes and every operator result is
// computed. Returns false with `error` naming the operator when operands do
// not fit (wrong rank, channel count, a window larger than its input, ...).
bool InferShapes(const Graph& graph, std::vector<Shape>& shapes, std::string& error);

}  // namespace engine::nn

#pragma once
// Runs a Graph on XNNPACK: one XNNPACK subgraph node per operator (plus a
// reshape or a scale where the file format and XNNPACK differ), weights
// packed once when the runtime is created, single-threaded.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/nn/graph.h"

struct xnn_subgraph;
struct xnn_runtime;

namespace engine::nn {

class XnnRuntime {
 public:
  // Builds the runtime for these tensor shapes (from InferShapes). The graph
  // is kept alive by the runtime. Null with `error` set when XNNPACK cannot
  // be initialised or refuses a node.
  static std::unique_ptr<XnnRuntime> Create(std::shared_ptr<const Graph> graph, const std::vector<Shape>& shapes,
                                            std::string& error);
  ~XnnRuntime();
  XnnRuntime(const XnnRuntime&) = delete;
  XnnRuntime& operator=(const XnnRuntime&) = delete;

  // Binds the graph inputs' and outputs' memory (tensor index -> buffer of
  // its shape's size); the buffers must stay in place until the next Bind.
  bool Bind(const std::vector<std::pair<int, float*>>& buffers, std::string& error);

  // Runs the network once on the bound buffers.
  bool Invoke(std::string& error);

 private:
  XnnRuntime() = default;
  bool Build(const std::vector<Shape>& shapes, std::string& error);

  std::shared_ptr<const Graph> graph_;
  xnn_subgraph* subgraph_ = nullptr;
  xnn_runtime* runtime_ = nullptr;
  std::deque<std::vector<float>> ownData_;  // zero biases and scale factors the nodes point at
};

}  // namespace engine::nn

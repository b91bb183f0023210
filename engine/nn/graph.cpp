#include "engine/nn/graph.h"

#include <limits>

namespace engine::nn {

int64_t ElementCount(const Shape& shape) {
  // Saturates instead of overflowing, so a damaged shape compares as huge.
  int64_t count = 1;
  for (int d : shape) {
    if (d <= 0) return 0;
    if (count > std::numeric_limits<int64_t>::max() / d) return std::numeric_limits<int64_t>::max();
    count *= d;
  }
  return count;
}

int64_t Graph::ParameterCount() const {
  int64_t count = 0;
  for (const Tensor& t : tensors) count += int64_t(t.floats.size());
  return count;
}

}  // namespace engine::nn

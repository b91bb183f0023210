#include "engine/core/random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return RangeInclusive(min, maxExclusive - 1);
}

int Random::RangeInclusive(int min, int maxInclusive) {
  if (maxInclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - min) + 1;
  // Rejection sampling keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v;
  do v = Next();
  while (v >= limit);
  return static_cast<int>(min + static_cast<int64_t>(v % span));
}

float Random::Range(float min, float max) {
  // 24 random bits over [0, 2^24] give a float in [0, 1] with both ends reachable.
  const double unit = static_cast<double>(Next() % ((1u << 24) + 1)) / static_cast<double>(1u << 24);
  return static_cast<float>(min + (max - min) * unit);
}

Random& GlobalRandom() {
  static Random random;
  return random;
}

}  // namespace engine

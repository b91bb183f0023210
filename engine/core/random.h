#pragma once
// A seedable random source. The engine owns one (seeded by --seed) for game
// code; tests and tools may make their own.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  // Integer in [min, maxExclusive); returns min when the range is empty.
  int Range(int min, int maxExclusive);
  // Integer in [min, maxInclusive].
  int RangeInclusive(int min, int maxInclusive);
  // Float in [min, max] (both ends included).
  float Range(float min, float max);
  // Float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }

 private:
  uint64_t Next() { return gen_(); }
  std::mt19937_64 gen_;
};

// The engine's shared random source.
Random& GlobalRandom();

}  // namespace engine

#pragma once
// Eight floats that the compiler keeps in one vector register (two SSE
// registers where the processor has no AVX), for the recognizer's loops over
// prepared vectors. Lane-by-lane arithmetic rounds exactly as the same
// operation on each float alone.
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Lumetta {

typedef float Lanes __attribute__((vector_size(32)));
constexpr size_t LANE_COUNT = 8;
// Lane numbers for __builtin_shuffle (0-7 the first group, 8-15 a second).
typedef int LaneIndices __attribute__((vector_size(32)));

// (x, y) in every lane pair.
inline void SetLanePairs(Lanes& v, float x, float y) {
  v = __builtin_shuffle(Lanes{x, y}, LaneIndices{0, 1, 0, 1, 0, 1, 0, 1});
}

// By reference: a 32-byte vector passed by value would change the calling
// convention between a function's AVX2 clone and its default one.
inline void LoadLanes(Lanes& v, const float* p) { std::memcpy(&v, p, sizeof v); }
inline void StoreLanes(float* p, const Lanes& v) { std::memcpy(p, &v, sizeof v); }

// The square root of each lane. A fixed loop over the lanes that the
// compiler turns into vector square roots (the library is built without
// errno for math functions, which would keep each one a call).
inline void SquareRoots(Lanes& roots, const Lanes& v) {
  for (size_t i = 0; i < LANE_COUNT; ++i) roots[i] = __builtin_sqrtf(v[i]);
}

// Lane by lane, the lower (or higher) of `kept` and `v` into `kept`; a NaN
// in `v` is passed over.
inline void KeepLower(Lanes& kept, const Lanes& v) { kept = v < kept ? v : kept; }
inline void KeepHigher(Lanes& kept, const Lanes& v) { kept = v > kept ? v : kept; }

// The lowest and the highest lane.
inline float MinOfLanes(const Lanes& v) {
  const float low4[] = {std::min(v[0], v[4]), std::min(v[1], v[5]), std::min(v[2], v[6]), std::min(v[3], v[7])};
  return std::min(std::min(low4[0], low4[2]), std::min(low4[1], low4[3]));
}
inline float MaxOfLanes(const Lanes& v) { return -MinOfLanes(-v); }

// A tree of adds in a fixed order: three steps deep instead of eight.
inline float SumOfLanes(const Lanes& v) { return ((v[0] + v[4]) + (v[2] + v[6])) + ((v[1] + v[5]) + (v[3] + v[7])); }

}  // namespace Lumetta

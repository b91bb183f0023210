#pragma once
// Turns an ideal shape path into a stroke as a finger draws it: a size and
// place in world units, a slant, proportions, rounded corners, a slow drift
// and a tremor, a start that moves along loops and an end that over- or
// undershoots, and uneven speed (points crowd where the finger is slow).
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <cstdint>
#include <random>
#include <vector>

#include "GestureShapes.h"

namespace gesturegen {

// How far strokes stray from the ideal path; each value is the largest
// change, drawn uniformly up to it (sizes between the two bounds).
struct Variation {
  float rotationDegrees = 10;  // slant, either way
  float aspect = 1.15f;        // width x [1/aspect, aspect]
  float shear = 0.1f;          // x += shear * y, either way
  float minSize = 1.5f;        // longer side, world units
  float maxSize = 5.0f;
  float drift = 0.03f;           // slow wander, fraction of the size
  float tremor = 0.004f;         // per-point noise, fraction of the size
  float cornerRounding = 0.04f;  // smoothing radius, fraction of the path length
  int minPoints = 25;            // points per stroke: many for slow drawing,
  int maxPoints = 90;            //   few for fast
  float unevenSpeed = 0.5f;      // 0: constant speed
  float cornerBraking = 12.0f;   // how much the finger slows at sharp turns
  float startShift = 0.03f;      // loops: start moved along the loop, fraction of it
  float overshoot = 0.1f;        // loops: end beyond (or short of) the start, fraction
};

// Uniform numbers from a seeded Mersenne twister, computed here rather than
// by the standard distributions so that every platform makes the same files.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  float Uniform(float low, float high) {
    return low + (high - low) * static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
  }
  float Symmetric(float range) { return Uniform(-range, range); }
  int Between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<uint32_t>(high - low + 1)); }

 private:
  std::mt19937 engine_;
};

// One hand-drawn stroke of `shape` (world units, y up).
std::vector<glm::vec2> SynthesizeStroke(const ShapeVariant& shape, const Variation& variation, Random& random);

}  // namespace gesturegen

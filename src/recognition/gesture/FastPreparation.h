#pragma once
// The recognizer's quick preparation of a candidate stroke: the same steps
// as PrepareStroke (StrokePreparation.h) for 64 points, computed in an
// order that is fast rather than in the steps' own order, so its floats
// round differently. It states how far its result may be from the plain
// preparation's, and declines the strokes on which that cannot be bounded.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <array>
#include <span>

#include "recognition/gesture/TemplateRows.h"

namespace Lumetta {

struct FastPreparedStroke {
  // x0, y0, x1, y1, ... of the 64 prepared points, a unit vector.
  alignas(32) std::array<float, TemplateRows::ROW_SIZE> vector;
  // Indicative angle, radians, within `vectorError` of the plain one.
  float angle = 0.0f;
  // How far, at most, `vector` lies from the plain preparation's vector
  // (Euclidean distance), and so any unit template's cosine to it from the
  // template's cosine to the plain one.
  float vectorError = 0.0f;
};

// Prepares `points` into `out`; false (and `out` unspecified) for a stroke
// whose plain preparation may differ by more than can be bounded: no length,
// a start on the centroid, a size out of the range where floats keep their
// precision, a path so far from the origin or so crowded that the plain
// resampling walk could end short, or an indicative angle so near ±π that
// the plain one may be a full turn away. No allocation once a per-thread buffer
// has grown to the longest stroke.
bool PrepareStrokeFast(std::span<const glm::vec2> points, FastPreparedStroke& out);

}  // namespace Lumetta

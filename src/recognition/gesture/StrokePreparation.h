#pragma once
// The two numeric steps of unistroke recognition: preparing a raw stroke for
// comparison, and Protractor's optimal angular distance between two prepared
// strokes.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace Lumetta {

struct PreparedStroke {
  // Resampled, rotated, scaled and centred points (`pointCount` of them for
  // a stroke with a length; a stroke without length gives NaN points).
  std::vector<glm::vec2> points;
  // Indicative angle before the rotation, radians: the direction from the
  // first resampled point to the centroid.
  float angle = 0.0f;
  // The points flattened as x0, y0, x1, y1, ... and divided by their length.
  std::vector<float> vector;
};

// Prepares a stroke of at least one point:
//   1. resample to `pointCount` points evenly spaced along the path;
//   2. rotate about the centroid by minus the indicative angle;
//   3. multiply x by width / referenceSize and y by height / referenceSize
//      (the rotated bounding box's extents);
//   4. move the centroid to the origin;
//   5. flatten and normalise to a unit vector.
PreparedStroke PrepareStroke(std::span<const glm::vec2> points, int pointCount, float referenceSize);
// The same into `out`, reusing its buffers: no allocation once they have
// grown to `pointCount` points.
void PrepareStrokeInto(std::span<const glm::vec2> points, int pointCount, float referenceSize, PreparedStroke& out);

// Protractor's distance (radians, 0 = same shape) between two prepared
// vectors at their best relative rotation. NaN when the lengths differ or a
// vector holds NaN.
float OptimalCosineDistance(std::span<const float> v1, std::span<const float> v2);

}  // namespace Lumetta

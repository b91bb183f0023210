#pragma once
// Pure 2D/3D geometry helpers shared by the stroke games: conversions, angle
// wrapping, circle outlines, midpoints and segment intersection. No state; the
// only allocations are the returned arrays. Points are in world units, angles
// in degrees.
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace Lumetta::Utils {

// Result of Orientation: the turn from p through q to r.
inline constexpr int COLLINEAR = 0;
inline constexpr int CLOCKWISE = 1;
inline constexpr int COUNTER_CLOCKWISE = 2;

// Number of points GetCirclePoints returns: 0°, 4°, ..., 360°.
inline constexpr int CIRCLE_POINT_COUNT = 91;

// The (x, y) of every point, z dropped; same length and order as `points`.
std::vector<glm::vec2> ConvertToVector2Array(std::span<const glm::vec3> points);

// The same direction as `eulerAngles` (degrees), as an angle in [0, 360).
float ClampAngle(float eulerAngles);

// 91 points on the circle of `radius` around `center` in the plane
// perpendicular to `up` (world up (0, 1, 0) when `up` is zero), 4° apart; the
// last point repeats the first so a line through them closes.
std::vector<glm::vec3> GetCirclePoints(const glm::vec3& center, const glm::vec3& up, float radius);

// The midpoint of v1 and v2.
glm::vec3 getMiddlePoint(const glm::vec3& v1, const glm::vec3& v2);

// v1 + (v2 - v1) / 2^k for the smallest k >= 1 that lies within `lenght`
// (world units, not negative) of v1: the segment is halved towards v1 until
// the point is close enough.
glm::vec3 getMiddlePointWithLengh(const glm::vec3& v1, const glm::vec3& v2, float lenght);

// COLLINEAR, CLOCKWISE or COUNTER_CLOCKWISE for the turn p -> q -> r in the
// x, y plane; exact comparison with zero, no tolerance.
int Orientation(const glm::vec3& p, const glm::vec3& q, const glm::vec3& r);

// Whether q lies in the axis-aligned box spanned by p and r (x, y only,
// borders included).
bool OnSegment(const glm::vec3& p, const glm::vec3& q, const glm::vec3& r);

// Whether the segments p1-q1 and p2-q2 touch or cross in the x, y plane;
// shared end points and collinear overlaps count.
bool IsIntersect2D(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2);

}  // namespace Lumetta::Utils

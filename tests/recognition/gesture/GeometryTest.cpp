/*
 * Checks the geometry helpers against small tables of inputs and expected results. Orientation and
 * OnSegment are pinned on single point triples, IsIntersect2D on whole segments; Orientation and
 * IsIntersect2D take 3D points but must ignore z. The tests share no state, so they can run in any
 * order.
 */
#include "input/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Lumetta::Utils;
using glm::vec3;

// The range is half open: 360 and 720 must give 0, not 360. Negative input wraps upwards by as
// many turns as it needs, so -370 becomes -370 + 720 = 350.
TEST(ClampAngle, WrapsIntoZeroTo360) {
  const struct {
    float in, out;
  } cases[] = {{370, 10}, {360, 0}, {-10, 350}, {720, 0}, {-360, 0}, {359.5f, 359.5f}, {0, 0}, {-370, 350}, {45, 45}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(ClampAngle(c.in), c.out) << "ClampAngle(" << c.in << ")";
}

// A zero up vector must fall back to the y axis, and up need not have unit length: (0, 5, 0) gives
// the same plane as (0, 1, 0).
TEST(GetCirclePoints, ClosedCircleAroundTheNormal) {
  const vec3 center(1, 2, 3);
  const struct {
    vec3 up, plane;  // plane: the normal the circle must be perpendicular to
  } cases[] = {{{0, 0, 0}, {0, 1, 0}},
               {{0, 5, 0}, {0, 1, 0}},
               {{0, 0, -2}, {0, 0, 1}},
               {{1, 2, 3}, glm::normalize(vec3(1, 2, 3))}};
  for (const auto& c : cases) {
    const std::vector<vec3> points = GetCirclePoints(center, c.up, 2.0f);
    // 90 steps of 4 degrees make the full turn, and the 91st point repeats the first to close the
    // circle.
    ASSERT_EQ(points.size(), 91u);
    for (size_t k = 0; k < points.size(); ++k) {
      const vec3 d = points[k] - center;
      EXPECT_NEAR(glm::length(d), 2.0f, 1e-5f) << "point " << k;
      EXPECT_NEAR(glm::dot(d, c.plane), 0.0f, 1e-5f) << "point " << k;
      if (k > 0) {  // 4 degrees between neighbours
        // A chord is 2 r sin(half the step): with r = 2 and a half step of 2 degrees, about
        // 0.1396.
        EXPECT_NEAR(glm::distance(points[k], points[k - 1]), 2 * 2.0f * std::sin(glm::radians(2.0f)), 1e-4f);
      }
    }
    EXPECT_NEAR(glm::distance(points.front(), points.back()), 0.0f, 1e-5f);
  }
}

TEST(GetCirclePoints, ZeroRadiusCollapsesOnTheCentre) {
  for (const vec3& p : GetCirclePoints({4, 5, 6}, {0, 1, 0}, 0.0f)) EXPECT_EQ(p, vec3(4, 5, 6));
}

// The expected points come from halving the distance to v1 until it is no more than length, with
// one halving even when the ends start closer than that. From x = 0 to 8 with length 0.6 the steps
// are 4, 2, 1 and 0.5.
TEST(MiddlePoints, HalveTowardsTheFirstPoint) {
  EXPECT_EQ(getMiddlePoint({0, 2, 4}, {2, 4, -4}), vec3(1, 3, 0));
  const struct {
    vec3 v1, v2;
    float length;
    vec3 expected;
  } cases[] = {
      {{1, 1, 1}, {1, 1, 1}, 0, {1, 1, 1}},    // v1 = v2
      {{0, 0, 0}, {8, 0, 0}, 100, {4, 0, 0}},  // at least one halving
      {{0, 0, 0}, {8, 0, 0}, 4, {4, 0, 0}},    // exactly at the length
      {{0, 0, 0}, {8, 0, 0}, 3.9f, {2, 0, 0}}, {{0, 0, 0}, {8, 0, 0}, 0.6f, {0.5f, 0, 0}},
      {{2, 2, 0}, {2, -6, 0}, 1, {2, 1, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(getMiddlePointWithLengh(c.v1, c.v2, c.length), c.expected) << c.length;
}

TEST(MiddlePoints, ZeroLengthEndsNextToTheFirstPoint) {
  const vec3 v1(1, 1, 1);
  const vec3 m = getMiddlePointWithLengh(v1, {3, 5, 7}, 0.0f);
  EXPECT_LT(glm::distance(v1, m), 1e-6f);
}

TEST(Orientation, SignOfTheTurn) {
  const struct {
    vec3 p, q, r;
    int expected;
  } cases[] = {
      {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, COLLINEAR},
      {{0, 0, 0}, {1, 1, 5}, {2, 2, -5}, COLLINEAR},  // z is not used
      {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, CLOCKWISE},
      {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, COUNTER_CLOCKWISE},
  };
  for (const auto& c : cases) EXPECT_EQ(Orientation(c.p, c.q, c.r), c.expected);
}

// q is held against the box that p and r span, not against the line: (2, 0) counts for the ends
// (2, 2) and (0, 0) though it is off the diagonal. A true result means "on the segment" only for
// collinear points.
TEST(OnSegment, InsideTheSpannedBox) {
  const struct {
    vec3 p, q, r;
    bool expected;
  } cases[] = {
      {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, true},
      {{2, 2, 0}, {2, 0, 0}, {0, 0, 0}, true},  // box corner, reversed ends
      {{0, 0, 0}, {3, 1, 0}, {2, 2, 0}, false},
      {{0, 0, 0}, {1, -0.1f, 0}, {2, 2, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(OnSegment(c.p, c.q, c.r), c.expected);
}

TEST(IsIntersect2D, TouchingAndCrossingSegments) {
  const struct {
    const char* what;
    vec3 p1, q1, p2, q2;
    bool expected;
  } cases[] = {
      {"cross", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true},
      {"T touch", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 3, 0}, true},
      {"collinear, one shared end", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {3, 0, 0}, true},
      {"collinear overlap", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, true},
      {"collinear apart", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, false},
      {"parallel", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false},
      {"apart", {0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {2, 1, 0}, false},
      {"z ignored", {0, 0, -4}, {2, 2, 9}, {0, 2, 1}, {2, 0, 7}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsIntersect2D(c.p1, c.q1, c.p2, c.q2), c.expected) << c.what;
    EXPECT_EQ(IsIntersect2D(c.p2, c.q2, c.p1, c.q1), c.expected) << c.what << " (swapped)";
  }
}

TEST(ConvertToVector2Array, DropsZ) {
  EXPECT_TRUE(ConvertToVector2Array({}).empty());
  const std::vector<vec3> points = {{1, 2, 3}, {-4, 5, 6}};
  EXPECT_EQ(ConvertToVector2Array(points), (std::vector<glm::vec2>{{1, 2}, {-4, 5}}));
}

}  // namespace

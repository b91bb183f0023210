// The traced shapes' path tables and strips, built by the shape components
// from control points: lengths, ends and points along the way against
// values known by hand; the Catmull-Rom segment against the uniform
// formula; the guide window's placement along the path.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "games/props/CatmullRomSegment.h"
#include "games/props/GuideWindow.h"
#include "tests/games/drawaround/trace_fixture.h"

namespace drawaround_test {
namespace {

using DrawAround::DrawCircle;
using DrawAround::DrawCurve;
using DrawAround::DrawLine;
using DrawAround::DrawShape;
using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

enum class Kind { LINE, CIRCLE_CCW, CIRCLE_CW, CURVE };

struct ShapeCase {
  const char* name;
  Kind kind;
  std::vector<Vec2> points;
  bool isLoop;
  float total;
  Vec2 first, last;
  float probe;      // a distance along the shape
  Vec2 probePoint;  // the point there
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

const ShapeCase kShapes[] = {
    {"OpenPolyline", Kind::LINE, {{0, 0}, {3, 0}, {3, 4}}, false, 7, {0, 0}, {3, 4}, 5, {3, 2}},
    {"TwoPointLoopGoesThereAndBack", Kind::LINE, {{0, 0}, {2, 0}}, true, 4, {0, 0}, {0, 0}, 3, {1, 0}},
    {"ClosedSquare", Kind::LINE, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 4, {0, 0}, {0, 0}, 2.5f, {0.5f, 1}},
    {"FullCircleCounterClockwise", Kind::CIRCLE_CCW, {{0, 0}, {1, 0}}, true, 2 * kPi, {1, 0}, {1, 0}, kPi / 2, {0, 1}},
    {"FullCircleClockwise", Kind::CIRCLE_CW, {{0, 0}, {1, 0}}, true, 2 * kPi, {1, 0}, {1, 0}, kPi / 2, {0, -1}},
    // Start at 90°, end at 0°: counter-clockwise that is 2π − π/2 of a circle of radius 2.
    {"CounterClockwiseArcPastItsEndAngle",
     Kind::CIRCLE_CCW,
     {{0, 0}, {0, 2}, {2, 0}},
     false,
     3 * kPi,
     {0, 2},
     {2, 0},
     kPi,
     {-2, 0}},
    {"ClockwiseQuarterArc",
     Kind::CIRCLE_CW,
     {{0, 0}, {0, 2}, {5, 0}},
     false,
     kPi,
     {0, 2},
     {2, 0},
     kPi / 2,
     {std::sqrt(2.0f), std::sqrt(2.0f)}},
    // Four points, no loop: one segment, from the second point to the third.
    {"FourPointCurveIsOneSegment",
     Kind::CURVE,
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
     false,
     1,
     {1, 0},
     {2, 0},
     0.5f,
     {1.5f, 0}},
};

class TracedShapeTest : public ::testing::TestWithParam<ShapeCase> {
 protected:
  DrawShape& Build(const ShapeCase& c) {
    switch (c.kind) {
      case Kind::LINE: return fixture.AddShape<DrawLine>(c.points, c.isLoop);
      case Kind::CURVE: return fixture.AddShape<DrawCurve>(c.points, c.isLoop);
      case Kind::CIRCLE_CCW:
      case Kind::CIRCLE_CW:
        return fixture.AddShape<DrawCircle>(
            c.points, c.isLoop, [&](DrawCircle& circle) { circle.isClockwise = c.kind == Kind::CIRCLE_CW; });
    }
    throw std::logic_error("kind");
  }
  TraceFixture fixture;
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST_P(TracedShapeTest, PathTableHasTheKnownLengthEndsAndPoints) {
  const ShapeCase& c = GetParam();
  DrawShape& shape = Build(c);
  EXPECT_NEAR(shape.totalDistance(), c.total, 1e-3f);
  ExpectNear(shape.GetFirstPosition(), c.first, 1e-4f, "first point");
  ExpectNear(shape.GetLastPosition(), c.last, 1e-3f, "last point");
  float remaining = 0;
  EXPECT_FALSE(shape.Draw(c.probe, remaining));
  ExpectNear(shape.GetCurrentPosition(), c.probePoint, 2e-3f, "point at the probe distance");
}

// Two vertices per path entry, `width` apart; u runs from 0 to 1 along the
// path and v is 0 then 1 across it.
TEST_P(TracedShapeTest, StripHasTwoVerticesPerPathEntryAcrossItsWidth) {
  const ShapeCase& c = GetParam();
  DrawShape& shape = Build(c);
  const TracedStrip& strip = shape.strip;
  ASSERT_EQ(strip.vertices.size(), 2 * strip.path.size());
  ASSERT_EQ(shape.uvs.size(), strip.vertices.size());
  ASSERT_EQ(shape.mesh->VertexCount(), strip.vertices.size());
  for (size_t i = 0; i < strip.path.size(); ++i) {
    const engine::Vec3 a = strip.vertices[2 * i], b = strip.vertices[2 * i + 1];
    EXPECT_NEAR(glm::distance(a, b), shape.width, 1e-4f) << "entry " << i;
    ExpectNear(Vec2((a + b) * 0.5f), strip.path[i].point, 1e-4f, "the path runs along the strip's middle");
    EXPECT_FLOAT_EQ(shape.uvs[2 * i].x, strip.path[i].distance / strip.totalDistance);
    EXPECT_EQ(shape.uvs[2 * i].y, 0);
    EXPECT_EQ(shape.uvs[2 * i + 1].y, 1);
  }
  EXPECT_EQ(shape.uvs.front().x, 0);
  EXPECT_FLOAT_EQ(shape.uvs.back().x, 1);
  EXPECT_FALSE(strip.triangles.empty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, TracedShapeTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TracedCurve, ClosedCurvePassesThroughEveryPointAndCloses) {
  TraceFixture fixture;
  const std::vector<Vec2> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  DrawCurve& curve = fixture.AddShape<DrawCurve>(square, true);
  EXPECT_EQ(curve.numPieces, 4);
  for (const Vec2& p : square) {
    bool found = false;
    for (const auto& entry : curve.strip.path) found = found || glm::distance(entry.point, p) < 1e-4f;
    EXPECT_TRUE(found) << p.x << ", " << p.y;
  }
  ExpectNear(curve.GetFirstPosition(), square[0], 1e-4f, "starts at the first point");
  ExpectNear(curve.GetLastPosition(), square[0], 1e-4f, "closes at the first point");
  EXPECT_GT(curve.totalDistance(), 8) << "longer than the square through its corners";
  EXPECT_LT(curve.totalDistance(), 2 * kPi * std::sqrt(2.0f) * 1.05f) << "about the circle through them";
}

// With uniform knots (α = 0) the segment is the classic Catmull-Rom spline,
// whose middle is (−P0 + 9 P1 + 9 P2 − P3) / 16.
TEST(CatmullRom, UniformSegmentMatchesTheClassicFormula) {
  const Vec2 p0(0, 0), p1(1, 1), p2(2, 1), p3(3, 0);
  const CatmullRomSegment s = CatmullRomSegment::FromPoints(p0, p1, p2, p3, 0);
  ExpectNear(s.Position((s.t[1] + s.t[2]) / 2), (-p0 + 9.0f * p1 + 9.0f * p2 - p3) / 16.0f, 1e-5f, "middle");
}

TEST(CatmullRom, SegmentRunsFromTheSecondPointToTheThirdForEveryKnotExponent) {
  const Vec2 p0(-1, 0), p1(0, 0), p2(4, 3), p3(5, 3);
  for (const float alpha : {0.0f, 0.5f, 1.0f}) {
    const CatmullRomSegment s = CatmullRomSegment::FromPoints(p0, p1, p2, p3, alpha);
    ExpectNear(s.Position(s.t[1]), p1, 1e-4f, "start");
    ExpectNear(s.Position(s.t[2]), p2, 1e-4f, "end");
    EXPECT_NEAR(s.t[2] - s.t[1], std::pow(5.0f, alpha), 1e-5f) << "knot spacing |P2 - P1|^alpha, alpha " << alpha;
  }
}

struct GuideCase {
  const char* name;
  float total;
  float seconds;    // advanced from the start
  float head;       // the window's front after wrapping
  engine::Vec4 st;  // "_MainTex_ST"
};

void PrintTo(const GuideCase& c, std::ostream* os) { *os << c.name; }

class GuideWindowTest : public ::testing::TestWithParam<GuideCase> {};

TEST_P(GuideWindowTest, PlacesTheTextureOnTheWindow) {
  const GuideCase& c = GetParam();
  GuideWindow guide(c.total);
  guide.Advance(c.seconds);
  EXPECT_NEAR(guide.guideStartDistance, c.head, 1e-4f);
  const engine::Vec4 st = guide.Placement();
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(st[i], c.st[i], 1e-3f) << "component " << i;
}

// 7.5 units per second; a window of 5 units (or the whole of a shorter
// shape), at least 0.5 long at the ends of the path.
const GuideCase kGuides[] = {
    {"EntersAtTheStart", 10, 1.0f / 3, 2.5f, {4, 1, 0, 0}},
    {"FullLengthInTheMiddle", 10, 1, 7.5f, {2, 1, -0.5f, 0}},
    {"LeavesAtTheEnd", 10, 14.0f / 7.5f, 14, {10, 1, -9, 0}},
    {"ShortAtTheEndGrowsPastIt", 10, 14.8f / 7.5f, 14.8f, {20, 1, -19.6f, 0}},
    {"ShortAtTheStartGrowsBeforeIt", 10, 0.2f / 7.5f, 0.2f, {20, 1, 0.6f, 0}},
    {"ReentersAfterLeaving", 10, 15.75f / 7.5f, 0.75f, {10 / 0.75f, 1, 0, 0}},
    {"ShortShapeWindowIsTheWholeShape", 2, 3.0f / 7.5f, 3, {2, 1, -1, 0}},
};

INSTANTIATE_TEST_SUITE_P(Guide, GuideWindowTest, ::testing::ValuesIn(kGuides),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drawaround_test

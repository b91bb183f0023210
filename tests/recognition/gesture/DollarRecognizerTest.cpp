/*
 * Pins down how the stroke recognizer behaves through SavePattern, which prepares and stores a
 * template, and Recognize, which returns the best match with a score and an angle. The strokes are
 * shared constants, but each test builds its own recognizer, so its library starts empty and the
 * order of saving is under the test's control. Size and position must not affect a match, drawing
 * direction must, and a stroke without length must match nothing.
 */
#include "recognition/gesture/DollarRecognizer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TestStrokes.h"

namespace {

using Lumetta::DollarRecognizer;
using namespace gesture_test;

const Stroke CHECK = Polyline({{0, 5}, {3, 0}, {10, 10}});
const Stroke ZIGZAG = Polyline({{0, 0}, {2, 4}, {4, 0}, {6, 4}, {8, 0}});
const Stroke CIRCLE = Circle(3, 40, false);

TEST(DollarRecognizer, ExampleIndexCountsTemplatesOfTheSameName) {
  DollarRecognizer recognizer;
  EXPECT_EQ(recognizer.SavePattern("A", CHECK).ExampleIndex, 0);
  EXPECT_EQ(recognizer.SavePattern("B", ZIGZAG).ExampleIndex, 0);
  // A circle saved under "A" still gets index 1: the count goes by name, not by shape.
  const DollarRecognizer::Unistroke& second = recognizer.SavePattern("A", CIRCLE);
  EXPECT_EQ(second.ExampleIndex, 1);
  EXPECT_EQ(second.ToString(), "A #1");
  // Three templates are stored, but a name used twice is listed once.
  EXPECT_EQ(recognizer.EnumerateGestures(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(recognizer.Library().size(), 3u);
}

TEST(DollarRecognizer, PreparedTemplateIsSixtyFourCentredPointsAndAUnitVector) {
  DollarRecognizer recognizer;
  const DollarRecognizer::Unistroke& stroke = recognizer.SavePattern("Z", ZIGZAG);
  ASSERT_EQ(stroke.Points().size(), 64u);
  // Two coordinates for each of the 64 points.
  ASSERT_EQ(stroke.Vector.size(), 128u);
  glm::vec2 centroid(0);
  float squares = 0;
  for (const glm::vec2& p : stroke.Points()) centroid += p / 64.0f;
  for (float v : stroke.Vector) squares += v * v;
  EXPECT_NEAR(centroid.x, 0, 1e-4);
  EXPECT_NEAR(centroid.y, 0, 1e-4);
  EXPECT_NEAR(squares, 1, 1e-5);
  // Indicative angle: from the first point (0, 0) to the centroid (4, 2).
  EXPECT_NEAR(stroke.Angle, std::atan2(2.0f, 4.0f), 0.02);
}

TEST(DollarRecognizer, StrokeMatchesItsOwnTemplateWithAVeryLargeScore) {
  DollarRecognizer recognizer;
  // T3 is T0 drawn backwards. If direction were ignored the two would tie, and T3's stroke would
  // come back as T0, the one added first.
  const Stroke strokes[] = {CHECK, ZIGZAG, CIRCLE, Reversed(CHECK)};
  for (size_t i = 0; i < std::size(strokes); ++i) recognizer.SavePattern("T" + std::to_string(i), strokes[i]);
  for (size_t i = 0; i < std::size(strokes); ++i) {
    const DollarRecognizer::Result result = recognizer.Recognize(strokes[i]);
    ASSERT_NE(result.Match, nullptr);
    EXPECT_EQ(result.Match->Name, "T" + std::to_string(i));
    // Scores are not fractions of 1: a stroke compared with itself must land far above, so the
    // test sets a floor and no exact value.
    EXPECT_GT(result.Score, 1000.0f) << result.ToString();
    EXPECT_NEAR(result.Angle, 0.0f, 1e-3f);
  }
}

TEST(DollarRecognizer, SizeAndPositionDoNotMatter) {
  DollarRecognizer recognizer;
  recognizer.SavePattern("CHECK", CHECK);
  recognizer.SavePattern("ZIGZAG", ZIGZAG);
  recognizer.SavePattern("O", CIRCLE);
  const struct {
    Stroke stroke;
    const char* expected;
  } cases[] = {{Moved(CHECK, 0.1f, {50, -20}), "CHECK"},
               {Moved(ZIGZAG, 7, {-3, 3}), "ZIGZAG"},
               {Moved(CIRCLE, 0.5f, {1, 1}), "O"}};
  for (const auto& c : cases) EXPECT_EQ(recognizer.Recognize(c.stroke).Match->Name, c.expected);
}

TEST(DollarRecognizer, EqualDistancesGoToTheTemplateAddedFirst) {
  // Running both orders rules out a tie-break by name: an alphabetical one would pick FIRST both
  // times and fail the second round.
  for (const char* first : {"FIRST", "SECOND"}) {
    const std::string second = std::string(first) == "FIRST" ? "SECOND" : "FIRST";
    DollarRecognizer recognizer;
    recognizer.SavePattern(first, ZIGZAG);
    recognizer.SavePattern(second, ZIGZAG);
    EXPECT_EQ(recognizer.Recognize(Moved(ZIGZAG, 2, {1, 1})).Match->Name, first);
  }
}

TEST(DollarRecognizer, DrawingDirectionMatters) {
  const struct {
    const char* name;
    Stroke stroke;
  } templates[] = {
      {"CHECK", CHECK}, {"CHECK_BACKWARDS", Reversed(CHECK)}, {"CCW", CIRCLE}, {"CW", Circle(3, 40, true)}};
  DollarRecognizer recognizer;
  for (const auto& t : templates) recognizer.SavePattern(t.name, t.stroke);
  for (const auto& t : templates) {
    // Scaled and shifted, so that only shape and direction can lead back to the right template
    // among the two checks and two circles.
    const Stroke candidate = Moved(t.stroke, 1.3f, {2, -1});
    EXPECT_EQ(recognizer.Recognize(candidate).Match->Name, t.name);
  }
}

TEST(DollarRecognizer, StraightHorizontalStrokePreparesWithoutNaN) {
  DollarRecognizer recognizer;
  // The stroke has no height, so scaling y by the height would divide zero by zero. After
  // centring, y has to be exactly 0, hence the comparison without tolerance.
  const Stroke line = Polyline({{0, 1}, {10, 1}}, 30);
  const DollarRecognizer::Unistroke& stroke = recognizer.SavePattern("LINE", line);
  for (const glm::vec2& p : stroke.Points()) {
    EXPECT_TRUE(std::isfinite(p.x));
    EXPECT_EQ(p.y, 0.0f);
  }
  recognizer.SavePattern("CHECK", CHECK);
  const DollarRecognizer::Result result = recognizer.Recognize(Moved(line, 0.5f, {3, 3}));
  ASSERT_NE(result.Match, nullptr);
  EXPECT_EQ(result.Match->Name, "LINE");
  // Checked apart from the name, since a NaN score could still come with the right match.
  EXPECT_FALSE(std::isnan(result.Score));
}

TEST(DollarRecognizer, AngleIsTemplateMinusCandidateInDegrees) {
  DollarRecognizer recognizer;
  recognizer.SavePattern("LINE", Polyline({{0, 0}, {10, 0}}));
  // The template points along 0 degrees and the candidate along 30, so template minus candidate is
  // -30; the opposite order would give +30.
  const float a = glm::radians(30.0f);
  const DollarRecognizer::Result result =
      recognizer.Recognize(Polyline({{0, 0}, {10 * std::cos(a), 10 * std::sin(a)}}));
  ASSERT_NE(result.Match, nullptr);
  EXPECT_NEAR(result.Angle, -30.0f, 1e-3f);
}

TEST(DollarRecognizer, StrokesWithoutLengthNeverMatch) {
  DollarRecognizer recognizer;
  EXPECT_EQ(recognizer.Recognize(CHECK).Match, nullptr);  // empty library
  const std::vector<glm::vec2> onePoint = {{2, 3}};
  // A single point is accepted as a template but can never be matched, not even by the same point.
  recognizer.SavePattern("DOT", onePoint);
  EXPECT_EQ(recognizer.Recognize(CHECK).Match, nullptr);
  EXPECT_EQ(recognizer.Recognize(onePoint).Match, nullptr);
  // From here the library holds a usable template, so the empty results that follow are due to the
  // candidates alone.
  recognizer.SavePattern("CHECK", CHECK);
  EXPECT_EQ(recognizer.Recognize(Stroke(12, {5, 5})).Match, nullptr);  // a tap held still
  // Two points a rounding step apart: resampling cannot advance and must stop.
  EXPECT_EQ(recognizer.Recognize(Stroke{{1, 0}, {std::nextafter(1.0f, 2.0f), 0}}).Match, nullptr);
  // Neither the dot template nor the rejected candidates may keep a proper stroke from matching.
  EXPECT_EQ(recognizer.Recognize(CHECK).Match->Name, "CHECK");
}

TEST(DollarRecognizerResult, TextForms) {
  DollarRecognizer recognizer;
  const DollarRecognizer::Unistroke& stroke = recognizer.SavePattern("LIGHTNING", CHECK);
  // Built by hand to fix the format: name, index, angle, then score in brackets, with no trailing
  // zeros. The result points at the stored template, so the recognizer must still be alive.
  EXPECT_EQ((DollarRecognizer::Result{&stroke, 2.5f, -30.0f}).ToString(), "LIGHTNING #0 @-30 (2.5)");
  // Without a match the name and index are left out, but the space before the angle stays.
  EXPECT_EQ(DollarRecognizer::Result::None().ToString(), " @0 (0)");
}

}  // namespace

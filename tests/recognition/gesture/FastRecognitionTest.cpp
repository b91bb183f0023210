// The recognizer's fast path against the plain one it replaces: for every
// stroke, the step-by-step preparation and the plain distance of every
// template in library order (strictly less wins) must name the same
// template, with the same score and angle; and the fused preparation must
// give the step-by-step one's points, angle and vector bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "StepwisePreparation.h"
#include "TemplateSets.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/RecognizerData.h"
#include "recognition/gesture/StrokePreparation.h"

namespace {

using Lumetta::DollarRecognizer;

DollarRecognizer::Result RecognizePlain(const DollarRecognizer& recognizer, std::span<const glm::vec2> points) {
  if (points.empty() || recognizer.Library().empty()) return DollarRecognizer::Result::None();
  const Lumetta::PreparedStroke candidate =
      gesture_test::PrepareStepwise(points, DollarRecognizer::_kNormalizedPoints, DollarRecognizer::_kNormalizedSize);
  float bestDistance = std::numeric_limits<float>::infinity();
  const DollarRecognizer::Unistroke* best = nullptr;
  for (const DollarRecognizer::Unistroke& stroke : recognizer.Library()) {
    const float distance = Lumetta::OptimalCosineDistance(stroke.Vector, candidate.vector);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &stroke;
    }
  }
  if (best == nullptr) return DollarRecognizer::Result::None();
  return {best, 1.0f / bestDistance, (best->Angle - candidate.angle) * 57.29578f};
}

DollarRecognizer ShippedRecognizer(const std::string& fileName) {
  std::ifstream in(std::filesystem::path(DG_SOURCE_DIR) / "content" / fileName, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  DollarRecognizer recognizer;
  recognizer.InitData(Lumetta::DeserializeRecognizerData(bytes).Content);
  return recognizer;
}

// Held-out strokes of both shipped sets, each also drawn backwards (a digit
// against the gestures is a stroke far from every template, where near-ties
// are common), plus strokes that a player can make by accident.
const std::vector<std::vector<glm::vec2>>& ManyStrokes() {
  static const std::vector<std::vector<glm::vec2>> strokes = [] {
    std::vector<std::vector<glm::vec2>> all;
    for (const gesturegen::TemplateSet& set : gesturegen::ShippedSets())
      for (const gesturegen::NamedStroke& stroke : gesturegen::MakeTestStrokes(set, 150)) {
        all.push_back(stroke.points);
        all.emplace_back(stroke.points.rbegin(), stroke.points.rend());
      }
    all.push_back({{5, 5}});                          // a tap
    all.push_back({{0, 0}, {0, 0}, {0, 0}});          // no length
    all.push_back({{0, 0}, {100, 0}});                // a straight line
    all.push_back({{0, 0}, {0, 1e-6f}, {0, 2e-6f}});  // almost nothing
    return all;
  }();
  return strokes;
}

// The same float, bit for bit; any NaN equals any NaN.
bool SameFloat(float x, float y) {
  return std::isnan(x) ? std::isnan(y) : std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y);
}

bool SamePreparation(const Lumetta::PreparedStroke& x, const Lumetta::PreparedStroke& y) {
  auto sameFloats = [](std::span<const float> u, std::span<const float> v) {
    return std::equal(u.begin(), u.end(), v.begin(), v.end(), SameFloat);
  };
  return SameFloat(x.angle, y.angle) && sameFloats(x.vector, y.vector) &&
         sameFloats({&x.points.data()->x, 2 * x.points.size()}, {&y.points.data()->x, 2 * y.points.size()});
}

TEST(FastRecognition, PreparesAsTheStepwiseStepsOnManyStrokes) {
  const std::vector<std::vector<glm::vec2>>& strokes = ManyStrokes();
  ASSERT_GE(strokes.size(), 10000u);
  Lumetta::PreparedStroke fused;  // reused, as the recognizer reuses its buffers
  int differences = 0;
  for (size_t i = 0; i < strokes.size(); ++i) {
    Lumetta::PrepareStrokeInto(strokes[i], DollarRecognizer::_kNormalizedPoints, DollarRecognizer::_kNormalizedSize,
                               fused);
    const Lumetta::PreparedStroke stepwise = gesture_test::PrepareStepwise(
        strokes[i], DollarRecognizer::_kNormalizedPoints, DollarRecognizer::_kNormalizedSize);
    if (!SamePreparation(fused, stepwise) && ++differences <= 5) ADD_FAILURE() << "stroke " << i;
  }
  EXPECT_EQ(differences, 0) << strokes.size() << " strokes";
}

TEST(FastRecognition, DecidesAsThePlainScanOnManyStrokes) {
  const std::vector<std::vector<glm::vec2>>& strokes = ManyStrokes();
  ASSERT_GE(strokes.size(), 10000u);

  for (const char* file : {"recognizer.dat", "numbers.dat"}) {
    const DollarRecognizer recognizer = ShippedRecognizer(file);
    ASSERT_FALSE(recognizer.Library().empty()) << file;
    int differences = 0;
    for (size_t i = 0; i < strokes.size(); ++i) {
      const DollarRecognizer::Result fast = recognizer.Recognize(strokes[i]);
      const DollarRecognizer::Result plain = RecognizePlain(recognizer, strokes[i]);
      const bool same =
          fast.Match == plain.Match && SameFloat(fast.Score, plain.Score) && SameFloat(fast.Angle, plain.Angle);
      if (!same && ++differences <= 5)
        ADD_FAILURE() << file << " stroke " << i << ": fast " << fast.ToString() << ", plain " << plain.ToString();
    }
    EXPECT_EQ(differences, 0) << file << ", " << strokes.size() << " strokes";
  }
}

}  // namespace

// The recognizer's fast scan against the plain one it replaces: for every
// stroke, the plain distance of every template in library order (strictly
// less wins) must name the same template, with the same score and angle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "TemplateSets.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/RecognizerData.h"
#include "recognition/gesture/StrokePreparation.h"

namespace {

using Lumetta::DollarRecognizer;

DollarRecognizer::Result RecognizePlain(const DollarRecognizer& recognizer, std::span<const glm::vec2> points) {
  if (points.empty() || recognizer.Library().empty()) return DollarRecognizer::Result::None();
  const Lumetta::PreparedStroke candidate = Lumetta::PrepareStroke(
      points, DollarRecognizer::_kNormalizedPoints, DollarRecognizer::_kNormalizedSize);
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

// Held-out strokes of both shipped sets against both template files (a
// digit against the gestures is a stroke far from every template, where
// near-ties are common), plus strokes that a player can make by accident.
TEST(FastRecognition, DecidesAsThePlainScanOnManyStrokes) {
  std::vector<std::vector<glm::vec2>> strokes;
  for (const gesturegen::TemplateSet& set : gesturegen::ShippedSets())
    for (const gesturegen::NamedStroke& stroke : gesturegen::MakeTestStrokes(set, 150)) {
      strokes.push_back(stroke.points);
      strokes.emplace_back(stroke.points.rbegin(), stroke.points.rend());  // drawn backwards
    }
  strokes.push_back({{5, 5}});                      // a tap
  strokes.push_back({{0, 0}, {0, 0}, {0, 0}});      // no length
  strokes.push_back({{0, 0}, {100, 0}});            // a straight line
  strokes.push_back({{0, 0}, {0, 1e-6f}, {0, 2e-6f}});  // almost nothing
  ASSERT_GE(strokes.size(), 10000u);

  for (const char* file : {"recognizer.dat", "numbers.dat"}) {
    const DollarRecognizer recognizer = ShippedRecognizer(file);
    ASSERT_FALSE(recognizer.Library().empty()) << file;
    int differences = 0;
    for (size_t i = 0; i < strokes.size(); ++i) {
      const DollarRecognizer::Result fast = recognizer.Recognize(strokes[i]);
      const DollarRecognizer::Result plain = RecognizePlain(recognizer, strokes[i]);
      const bool same = fast.Match == plain.Match &&
                        (fast.Score == plain.Score || (std::isnan(fast.Score) && std::isnan(plain.Score))) &&
                        (fast.Angle == plain.Angle || (std::isnan(fast.Angle) && std::isnan(plain.Angle)));
      if (!same && ++differences <= 5)
        ADD_FAILURE() << file << " stroke " << i << ": fast " << fast.ToString() << ", plain " << plain.ToString();
    }
    EXPECT_EQ(differences, 0) << file << ", " << strokes.size() << " strokes";
  }
}

}  // namespace

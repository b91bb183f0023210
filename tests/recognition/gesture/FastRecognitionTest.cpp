// The recognizer's fast path against the plain algorithm it stands for (the
// plain preparation, then the plain distance of every template in library
// order, strictly less wins): on many strokes, strokes that stress the fast
// preparation's rounding, and strokes made to fall near a tie between two
// templates, the fast path must name the same template; its score's cosine
// and its angle may differ from the plain ones only within the stated bound.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>

#include "TemplateSets.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/FastPreparation.h"
#include "recognition/gesture/RecognizerData.h"
#include "recognition/gesture/StrokePreparation.h"

namespace {

using Lumetta::DollarRecognizer;
using Stroke = std::vector<glm::vec2>;

// The sums' share of the error (see DollarRecognizer.cpp): 128 u.
constexpr float SUMS_ERROR = 128.0f / 16777216.0f;

DollarRecognizer::Result RecognizePlain(const DollarRecognizer& recognizer, std::span<const glm::vec2> points) {
  if (points.empty() || recognizer.Library().empty()) return DollarRecognizer::Result::None();
  const Lumetta::PreparedStroke candidate =
      Lumetta::PrepareStroke(points, DollarRecognizer::_kNormalizedPoints, DollarRecognizer::_kNormalizedSize);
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
// are common).
const std::vector<Stroke>& HeldOutStrokes() {
  static const std::vector<Stroke> strokes = [] {
    std::vector<Stroke> all;
    for (const gesturegen::TemplateSet& set : gesturegen::ShippedSets())
      for (const gesturegen::NamedStroke& stroke : gesturegen::MakeTestStrokes(set, 150)) {
        all.push_back(stroke.points);
        all.emplace_back(stroke.points.rbegin(), stroke.points.rend());
      }
    return all;
  }();
  return strokes;
}

// `per` points on every segment instead of one.
Stroke Denser(const Stroke& stroke, int per) {
  Stroke dense{stroke.front()};
  for (size_t i = 1; i < stroke.size(); ++i)
    for (int k = 1; k <= per; ++k) dense.push_back(glm::mix(stroke[i - 1], stroke[i], static_cast<float>(k) / per));
  return dense;
}

Stroke Transformed(Stroke stroke, float scale, glm::vec2 offset) {
  for (glm::vec2& p : stroke) p = p * scale + offset;
  return stroke;
}

// Strokes where the floats round the most: far from the origin (far enough,
// at 3000 units, that the plain walk may lose a point), tiny and huge, dense,
// starting near their centroid (drawn back on themselves; spirals out of
// their centre); and strokes a player makes by accident.
const std::vector<Stroke>& StressedStrokes() {
  static const std::vector<Stroke> strokes = [] {
    std::vector<Stroke> all;
    const std::vector<Stroke>& heldOut = HeldOutStrokes();
    for (size_t i = 0; i < heldOut.size(); i += 7) {
      const Stroke& s = heldOut[i];
      all.push_back(Transformed(s, 1, {100, -60}));
      all.push_back(Transformed(s, 1, {3000, 2000}));
      all.push_back(Transformed(s, 0.001f, {0, 0}));
      all.push_back(Transformed(s, 300, {500, 900}));
      all.push_back(Denser(s, 8));
      all.push_back(Denser(s, 40));
      Stroke back = s;
      back.insert(back.end(), s.rbegin(), s.rend() - static_cast<long>(s.size() / 2));
      all.push_back(back);
      Stroke fromMiddle(s.begin() + static_cast<long>(s.size() / 2), s.end());
      fromMiddle.insert(fromMiddle.end(), s.rbegin(), s.rend());
      all.push_back(fromMiddle);
    }
    for (int k = 0; k < 500; ++k) {
      Stroke spiral;
      for (int i = 0; i < 80; ++i) {
        const float t = i / 79.0f, turn = t * (1.5f + k * 0.01f) * 6.2831853f + k;
        spiral.push_back({2 * t * std::cos(turn) + 0.3f * k / 500, 2 * t * std::sin(turn)});
      }
      all.push_back(spiral);
    }
    all.push_back({{5, 5}});                          // a tap
    all.push_back({{0, 0}, {0, 0}, {0, 0}});          // no length
    all.push_back({{0, 0}, {100, 0}});                // a straight line
    all.push_back({{0, 0}, {0, 1e-6f}, {0, 2e-6f}});  // almost nothing
    return all;
  }();
  return strokes;
}

// Strokes near a tie by construction: blends (1 − λ) P + λ Q of the prepared
// points of two templates of different names, at the λ where the plain path
// turns from one match to another (found by halving), and a little to either
// side of it.
std::vector<Stroke> NearTieStrokes(const DollarRecognizer& recognizer) {
  const auto& library = recognizer.Library();
  auto blend = [](const DollarRecognizer::Unistroke& p, const DollarRecognizer::Unistroke& q, double lambda) {
    Stroke stroke;
    for (size_t i = 0; i < p.Points().size(); ++i)
      stroke.push_back(glm::mix(p.Points()[i], q.Points()[i], static_cast<float>(lambda)));
    return stroke;
  };
  std::vector<Stroke> strokes;
  for (size_t i = 0; i < library.size(); ++i) {
    for (size_t j = i + 1; j < library.size(); j += 5) {
      if (library[i].Name == library[j].Name) continue;
      double low = 0, high = 1;
      const auto* atLow = RecognizePlain(recognizer, blend(library[i], library[j], low)).Match;
      if (atLow == RecognizePlain(recognizer, blend(library[i], library[j], high)).Match) continue;
      for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (RecognizePlain(recognizer, blend(library[i], library[j], middle)).Match == atLow ? low : high) = middle;
      }
      for (double offset : {0.0, 1e-7, -1e-7, 1e-6, -1e-6, 1e-5, -1e-5, 1e-4, -1e-4})
        strokes.push_back(blend(library[i], library[j], low + offset));
      strokes.push_back(blend(library[i], library[j], high));
    }
  }
  return strokes;
}

double Distance(std::span<const float> u, std::span<const float> v) {
  double sum = 0;
  for (size_t i = 0; i < u.size(); ++i) sum += (double(u[i]) - v[i]) * (double(u[i]) - v[i]);
  return std::sqrt(sum);
}

bool SameFloat(float x, float y) { return std::isnan(x) ? std::isnan(y) : x == y; }

TEST(FastPreparation, StaysWithinItsBoundOfThePlainPreparation) {
  std::vector<Stroke> strokes = HeldOutStrokes();
  const size_t heldOut = strokes.size();
  strokes.insert(strokes.end(), StressedStrokes().begin(), StressedStrokes().end());
  Lumetta::FastPreparedStroke fast;  // reused, as the recognizer reuses its own
  size_t declinedHeldOut = 0;
  double worst = 0;
  for (size_t i = 0; i < strokes.size(); ++i) {
    if (!Lumetta::PrepareStrokeFast(strokes[i], fast)) {
      declinedHeldOut += i < heldOut ? 1 : 0;
      continue;
    }
    const Lumetta::PreparedStroke plain =
        Lumetta::PrepareStroke(strokes[i], DollarRecognizer::_kNormalizedPoints, DollarRecognizer::_kNormalizedSize);
    ASSERT_EQ(plain.vector.size(), fast.vector.size()) << "stroke " << i;
    const double distance = Distance(fast.vector, plain.vector);
    EXPECT_LE(distance, fast.vectorError) << "stroke " << i;
    EXPECT_LE(std::abs(fast.angle - plain.angle), fast.vectorError) << "stroke " << i;
    worst = std::max(worst, distance / fast.vectorError);
  }
  // Every ordinary stroke takes the fast path.
  EXPECT_EQ(declinedHeldOut, 0u);
  std::cout << "worst |fast - plain| / bound: " << worst << "\n";
}

TEST(FastRecognition, DecidesAsThePlainPathOnManyStrokes) {
  for (const char* file : {"recognizer.dat", "numbers.dat"}) {
    const DollarRecognizer recognizer = ShippedRecognizer(file);
    ASSERT_FALSE(recognizer.Library().empty()) << file;
    const std::vector<Stroke> nearTies = NearTieStrokes(recognizer);
    ASSERT_GE(nearTies.size(), 1000u) << file;
    std::vector<Stroke> strokes = HeldOutStrokes();
    ASSERT_GE(strokes.size(), 10000u);
    strokes.insert(strokes.end(), StressedStrokes().begin(), StressedStrokes().end());
    strokes.insert(strokes.end(), nearTies.begin(), nearTies.end());
    int differences = 0;
    Lumetta::FastPreparedStroke fast;
    for (size_t i = 0; i < strokes.size(); ++i) {
      const DollarRecognizer::Result result = recognizer.Recognize(strokes[i]);
      const DollarRecognizer::Result plain = RecognizePlain(recognizer, strokes[i]);
      bool same = result.Match == plain.Match;
      if (same && !(SameFloat(result.Score, plain.Score) && SameFloat(result.Angle, plain.Angle))) {
        // Decided by the fast path: the score's cosine and the angle within
        // the bound of the plain ones.
        same = Lumetta::PrepareStrokeFast(strokes[i], fast);
        const float error = fast.vectorError + SUMS_ERROR;
        same = same && std::abs(std::cos(1 / result.Score) - std::cos(1 / plain.Score)) <= error &&
               std::abs(result.Angle - plain.Angle) <= error * 57.29578f;
      }
      if (!same && ++differences <= 5)
        ADD_FAILURE() << file << " stroke " << i << ": fast " << result.ToString() << ", plain " << plain.ToString();
    }
    EXPECT_EQ(differences, 0) << file << ", " << strokes.size() << " strokes";
  }
}

}  // namespace

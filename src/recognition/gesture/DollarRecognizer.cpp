#include "recognition/gesture/DollarRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "recognition/gesture/FastPreparation.h"
#include "recognition/gesture/FloatText.h"
#include "recognition/gesture/StrokePreparation.h"
#include "recognition/gesture/TemplateText.h"

namespace Lumetta {

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;

// How far a template's cosine (Protractor's best, sign(a) √(a² + b²)) from the
// scan's lane sums may lie from the plain distance's cosine for the same two
// unit vectors, and still leave the plain distances in the same order.
// Float sums of unit-vector products err by at most the depth of their tree
// of adds times u = 2⁻²⁴: the lanes add at most 10 deep, the plain loop 66
// (64 steps of two products); a and b both, so √2 (10 + 66) u ≈ 107 u on
// |a + ib|. The squares, the square root and the plain distance's arc
// tangent, cosine and sine add a few u; cosines more than two float steps of
// π apart (8 u) get distinct arc cosines, so the earliest-wins rule of equal
// distances never applies. 128 u covers all of it.
constexpr float SUMS_ERROR = 128.0f / 16777216.0f;

// Whether the best row's plain cosine must exceed that of every other row
// within the margin (closeness at least `threshold`). The cosine |a + ib| of
// a row with the plain vector v + δ is at least its cosine with v plus the
// first-order change Re⟨u T, δ⟩ (u the phase of a + ib, T the row as complex
// numbers), and at most that plus |δ|² / (2 |a + ib|). So the gap between
// two rows moves by at most |δ| times the distance between their turned rows
// (AlignedDistance), plus that square term, plus the sums' rounding for
// each: small for two drawings of one shape that the stroke is near alike.
bool LeadsEveryNearRow(const TemplateRows& rows, size_t best, std::span<const float> closeness, float threshold,
                       const FastPreparedStroke& candidate) {
  const float error = candidate.vectorError;
  const float bestCosine = std::sqrt(closeness[best]);
  for (size_t row = 0; row < closeness.size(); ++row) {
    if (row == best || !(closeness[row] >= threshold)) continue;
    const float cosine = std::sqrt(std::abs(closeness[row]));
    const float drift = rows.AlignedDistance(best, row, candidate.vector) * error + error * error / (2 * cosine);
    if (!(bestCosine - cosine > drift + 2 * SUMS_ERROR)) return false;
  }
  return true;
}

}  // namespace

std::string DollarRecognizer::Unistroke::ToString() const { return Name + " #" + std::to_string(ExampleIndex); }

std::string DollarRecognizer::Result::ToString() const {
  const std::string match = Match != nullptr ? Match->ToString() : std::string();
  return match + " @" + FormatFloat(Angle) + " (" + FormatFloat(Score) + ")";
}

void DollarRecognizer::InitData(std::string_view data) {
  size_t start = 0;
  while (start < data.size()) {
    const size_t end = std::min(data.find('\n', start), data.size());
    const std::string_view line = data.substr(start, end - start);
    if (!line.empty()) {
      const TemplateLine parsed = ParseTemplateLine(line);
      SavePattern(parsed.name, parsed.points);
    }
    start = end + 1;
  }
}

const DollarRecognizer::Unistroke& DollarRecognizer::SavePattern(std::string_view name,
                                                                 std::span<const glm::vec2> points) {
  PreparedStroke prepared = PrepareStroke(points, _kNormalizedPoints, _kNormalizedSize);
  std::vector<int>& positions = _libraryIndex[std::string(name)];
  Unistroke& stroke = _library.emplace_back();
  stroke.Name = name;
  stroke.ExampleIndex = static_cast<int>(positions.size());
  stroke.Angle = prepared.angle;
  stroke.Vector = std::move(prepared.vector);
  _rows.Add(stroke.Vector);
  stroke._points = std::move(prepared.points);
  positions.push_back(static_cast<int>(_library.size()) - 1);
  return stroke;
}

DollarRecognizer::Result DollarRecognizer::Recognize(std::span<const glm::vec2> points) const {
  if (points.empty() || _library.empty()) return Result::None();
  // Per-thread buffers: recognising allocates nothing once they have grown.
  thread_local FastPreparedStroke candidate;
  if (!PrepareStrokeFast(points, candidate)) return NearestPlain(points, {}, 0.0f);
  return RecognizePrepared(points, candidate);
}

DollarRecognizer::Result DollarRecognizer::RecognizePrepared(std::span<const glm::vec2> points,
                                                             const FastPreparedStroke& candidate) const {
  // Every template's cosine to the fast vector lies within `error` of its
  // plain cosine. Closeness is the cosine times its size, whose slope is at
  // most 2: rows more than 4 errors below the best cannot beat it in the
  // plain distance, so only rows within that margin need the plain path.
  const float error = candidate.vectorError + SUMS_ERROR;
  const float margin = 4 * error;
  thread_local std::vector<float> closeness;
  const TemplateRows::Best best = _rows.Closeness(candidate.vector, margin, error, closeness);
  // A best row whose a may be negative in the plain sums may fall behind
  // any other: then every row is the plain path's to decide. So are strokes
  // that no row comes close to (all NaN).
  if (best.row == closeness.size() || !(best.a > error)) return NearestPlain(points, {}, 0.0f);
  const float threshold = closeness[best.row] - margin;
  size_t near = 0;
  for (float value : closeness) near += value >= threshold ? 1 : 0;
  if (near > 1 && !LeadsEveryNearRow(_rows, best.row, closeness, threshold, candidate))
    return NearestPlain(points, closeness, threshold);
  const Unistroke& match = _library[best.row];
  const float cosine = std::min(std::sqrt(closeness[best.row]), 1.0f);
  return {&match, 1.0f / std::acos(cosine), (match.Angle - candidate.angle) * DEGREES_PER_RADIAN};
}

DollarRecognizer::Result DollarRecognizer::NearestPlain(std::span<const glm::vec2> points,
                                                        std::span<const float> closeness, float threshold) const {
  thread_local PreparedStroke candidate;
  PrepareStrokeInto(points, _kNormalizedPoints, _kNormalizedSize, candidate);
  float bestDistance = std::numeric_limits<float>::infinity();
  const Unistroke* best = nullptr;
  for (size_t row = 0; row < _library.size(); ++row) {
    if (!closeness.empty() && !(closeness[row] >= threshold)) continue;
    const Unistroke& stroke = _library[row];
    const float distance = OptimalCosineDistance(stroke.Vector, candidate.vector);
    // Strictly less: the earliest of equal templates wins, NaN never does.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &stroke;
    }
  }
  if (best == nullptr) return Result::None();
  return {best, 1.0f / bestDistance, (best->Angle - candidate.angle) * DEGREES_PER_RADIAN};
}

std::vector<std::string> DollarRecognizer::EnumerateGestures() const {
  std::vector<std::string> names;
  for (const Unistroke& stroke : _library) {
    if (stroke.ExampleIndex == 0) names.push_back(stroke.Name);
  }
  return names;
}

}  // namespace Lumetta

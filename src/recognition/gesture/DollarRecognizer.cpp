#include "recognition/gesture/DollarRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "recognition/gesture/FloatText.h"
#include "recognition/gesture/StrokePreparation.h"
#include "recognition/gesture/TemplateText.h"

namespace Lumetta {

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;

// Templates whose closeness (see TemplateRows.h) lies within this margin of
// the best one are decided by the plain distance, in library order, so that
// rounding in the fast sums (about 1e-6 here) never changes which template
// wins. Closeness orders templates as the plain distance does: Protractor's
// best cosine is sign(a) √(a² + b²), the arc cosine falls as it grows.
constexpr float TIE_MARGIN = 1e-4f;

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
  // A per-thread buffer: recognising allocates nothing once it has grown.
  thread_local PreparedStroke candidate;
  PrepareStrokeInto(points, _kNormalizedPoints, _kNormalizedSize, candidate);
  return RecognizePrepared(candidate);
}

DollarRecognizer::Result DollarRecognizer::RecognizePrepared(const PreparedStroke& candidate) const {
  // No template is comparable with a stroke of another length.
  if (_library.empty() || candidate.vector.size() != VECTOR_SIZE) return Result::None();
  thread_local std::vector<float> closeness;
  _rows.Closeness(candidate.vector, TIE_MARGIN, closeness);
  float bestCloseness = -std::numeric_limits<float>::infinity();
  for (float value : closeness)
    if (value > bestCloseness) bestCloseness = value;

  float bestDistance = std::numeric_limits<float>::infinity();
  const Unistroke* best = nullptr;
  auto value = closeness.begin();
  for (const Unistroke& stroke : _library) {
    if (!(*value++ >= bestCloseness - TIE_MARGIN)) continue;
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

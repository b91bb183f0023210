#include "recognition/gesture/DollarRecognizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "recognition/gesture/FloatText.h"
#include "recognition/gesture/StrokePreparation.h"
#include "recognition/gesture/TemplateText.h"

namespace Lumetta {

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;

// Protractor's best cosine between two unit vectors is a cos θ + b sin θ at
// θ = atan(b / a), where a is their dot product and b the dot product of the
// template with the candidate turned a quarter (y, −x for each point). That
// is sign(a) √(a² + b²): the template with the largest sign(a) (a² + b²) is
// the nearest, and only the templates that come close to it need the plain
// distance with its trigonometry.
//
// Templates whose closeness lies within this margin of the best one are
// decided by the plain distance, in library order, so that rounding in the
// fast sums (about 1e-6 here) never changes which template wins.
constexpr float TIE_MARGIN = 1e-4f;

// Eight floats that the compiler keeps in one vector register (two SSE
// registers where the processor has no AVX).
typedef float Lanes __attribute__((vector_size(32)));
constexpr size_t LANE_COUNT = 8;

// By reference: a 32-byte vector passed by value would change the calling
// convention between the AVX2 clone and the default one.
void LoadLanes(Lanes& v, const float* p) { std::memcpy(&v, p, sizeof v); }

// A tree of adds in a fixed order: three steps deep instead of eight.
float SumOfLanes(const Lanes& v) { return ((v[0] + v[4]) + (v[2] + v[6])) + ((v[1] + v[5]) + (v[3] + v[7])); }

// sign(a) (a² + b²) of every row of `rows` (`count` templates of `n`
// floats each, n a multiple of 32) against the candidate `c` and the turned
// candidate `w`; 0/0 rows (a = b = 0, whose plain distance is NaN) get NaN.
// Four independent partial sums of eight lanes per product keep the adds
// from waiting on each other; the AVX2 clone is picked at load time where
// the processor has it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void ScanCloseness(const float* rows, size_t count, size_t n, const float* c, const float* w, float* out) {
  for (size_t row = 0; row < count; ++row, rows += n) {
    Lanes a0{}, a1{}, a2{}, a3{}, b0{}, b1{}, b2{}, b3{};
    Lanes t, v;
    // One step: the lanes at `at` into the chains `a` and `b`.
    auto step = [&](Lanes& a, Lanes& b, size_t at) {
      LoadLanes(t, rows + at);
      LoadLanes(v, c + at);
      a += t * v;
      LoadLanes(v, w + at);
      b += t * v;
    };
    for (size_t i = 0; i < n; i += 4 * LANE_COUNT) {
      step(a0, b0, i);
      step(a1, b1, i + LANE_COUNT);
      step(a2, b2, i + 2 * LANE_COUNT);
      step(a3, b3, i + 3 * LANE_COUNT);
    }
    const float a = SumOfLanes((a0 + a1) + (a2 + a3));
    const float b = SumOfLanes((b0 + b1) + (b2 + b3));
    out[row] = (a == 0.0f && b == 0.0f) ? std::numeric_limits<float>::quiet_NaN() : std::copysign(a * a + b * b, a);
  }
}

// The candidate turned a quarter: (y, −x) for each (x, y).
void TurnQuarter(const std::vector<float>& vector, std::vector<float>& turned) {
  turned.resize(vector.size());
  for (size_t i = 0; i + 1 < vector.size(); i += 2) {
    turned[i] = vector[i + 1];
    turned[i + 1] = -vector[i];
  }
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
  // A template of another length can never match (its plain distance is
  // NaN): its row is NaN.
  if (stroke.Vector.size() == VECTOR_SIZE)
    _vectors.insert(_vectors.end(), stroke.Vector.begin(), stroke.Vector.end());
  else
    _vectors.insert(_vectors.end(), VECTOR_SIZE, std::numeric_limits<float>::quiet_NaN());
  stroke._points = std::move(prepared.points);
  positions.push_back(static_cast<int>(_library.size()) - 1);
  return stroke;
}

DollarRecognizer::Result DollarRecognizer::Recognize(std::span<const glm::vec2> points) const {
  if (points.empty() || _library.empty()) return Result::None();
  // Per-thread buffers: recognising allocates nothing once they have grown.
  thread_local PreparedStroke candidate;
  thread_local std::vector<float> turned;
  thread_local std::vector<float> closeness;
  PrepareStrokeInto(points, _kNormalizedPoints, _kNormalizedSize, candidate);
  if (candidate.vector.size() != VECTOR_SIZE) return Result::None();  // no template is comparable
  TurnQuarter(candidate.vector, turned);

  closeness.resize(_library.size());
  ScanCloseness(_vectors.data(), _library.size(), VECTOR_SIZE, candidate.vector.data(), turned.data(),
                closeness.data());
  float bestCloseness = -std::numeric_limits<float>::infinity();
  for (float value : closeness)
    if (value > bestCloseness) bestCloseness = value;

  float bestDistance = std::numeric_limits<float>::infinity();
  const Unistroke* best = nullptr;
  for (size_t i = 0; i < _library.size(); ++i) {
    if (!(closeness[i] >= bestCloseness - TIE_MARGIN)) continue;
    const float distance = OptimalCosineDistance(_library[i].Vector, candidate.vector);
    // Strictly less: the earliest of equal templates wins, NaN never does.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &_library[i];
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

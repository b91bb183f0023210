#include "recognition/gesture/TemplateRows.h"

#include <array>
#include <cmath>
#include <limits>

#include "recognition/gesture/FloatLanes.h"

namespace Lumetta {

namespace {

constexpr size_t HALF = TemplateRows::ROW_SIZE / 2;
constexpr size_t BLOCK = 4 * LANE_COUNT;
static_assert(HALF % BLOCK == 0);
constexpr float NOT_CLOSE = std::numeric_limits<float>::quiet_NaN();

// Four independent partial sums of eight lanes per product, so that the adds
// do not wait on each other.
struct Sums {
  Lanes a0{}, a1{}, a2{}, a3{}, b0{}, b1{}, b2{}, b3{};
};

// Adds one block of a row (`t`) times the candidate (`c`) and the turned
// candidate (`w`) at the same place. Always inlined, so that it runs with
// the instructions of the scan clone it is in.
[[gnu::always_inline]] inline void AddBlock(Sums& s, const float* t, const float* c, const float* w) {
  Lanes r, v;
  auto step = [&](Lanes& a, Lanes& b, size_t at) {
    LoadLanes(r, t + at);
    LoadLanes(v, c + at);
    a += r * v;
    LoadLanes(v, w + at);
    b += r * v;
  };
  step(s.a0, s.b0, 0);
  step(s.a1, s.b1, LANE_COUNT);
  step(s.a2, s.b2, 2 * LANE_COUNT);
  step(s.a3, s.b3, 3 * LANE_COUNT);
}

// Adds a half row to the sums, block by block.
[[gnu::always_inline]] inline void AddHalf(Sums& s, const float* half, const float* c, const float* w) {
  for (size_t i = 0; i < HALF; i += BLOCK) AddBlock(s, half + i, c + i, w + i);
}

[[gnu::always_inline]] inline float SumA(const Sums& s) { return SumOfLanes((s.a0 + s.a1) + (s.a2 + s.a3)); }
[[gnu::always_inline]] inline float SumB(const Sums& s) { return SumOfLanes((s.b0 + s.b1) + (s.b2 + s.b3)); }

// sign(a) (a² + b²) of a whole row; NaN for 0/0.
[[gnu::always_inline]] inline float RowCloseness(const float* head, const float* tail, const float* c, const float* w) {
  Sums s;
  AddHalf(s, head, c, w);
  AddHalf(s, tail, c + HALF, w + HALF);
  const float a = SumA(s);
  const float b = SumB(s);
  return (a == 0.0f && b == 0.0f) ? NOT_CLOSE : std::copysign(a * a + b * b, a);
}

// First every row's upper bound: a + ib is the sum over the points of the
// candidate's conjugate times the template (as complex numbers), so
// |a + ib| is at most the head's |a + ib| plus the tails' lengths
// multiplied (Cauchy-Schwarz), and the closeness at most its square. Then
// the row with the highest bound gives a closeness that every other row's
// bound must reach, less twice the margin, for the row to be read whole.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void ScanRows(const float* heads, const float* tails, const float* tailLengths, size_t count, const float* c,
              const float* w, float candidateTail, float margin, float* out) {
  size_t likeliest = 0;
  float highest = -std::numeric_limits<float>::infinity();
  for (size_t row = 0; row < count; ++row) {
    Sums s;
    AddHalf(s, heads + row * HALF, c, w);
    const float a = SumA(s);
    const float b = SumB(s);
    const float bound = std::sqrt(a * a + b * b) + tailLengths[row] * candidateTail;
    out[row] = bound * bound;
    if (out[row] > highest) {
      highest = out[row];
      likeliest = row;
    }
  }
  // Twice the margin: the bound is trusted to within the margin itself.
  float threshold = RowCloseness(heads + likeliest * HALF, tails + likeliest * HALF, c, w) - 2 * margin;
  // A 0/0 row bounds nothing: then every row is read.
  if (std::isnan(threshold)) threshold = -std::numeric_limits<float>::infinity();
  for (size_t row = 0; row < count; ++row)
    out[row] = out[row] >= threshold ? RowCloseness(heads + row * HALF, tails + row * HALF, c, w) : NOT_CLOSE;
}

float Length(std::span<const float> values) {
  float sum = 0.0f;
  for (float v : values) sum += v * v;
  return std::sqrt(sum);
}

}  // namespace

void TemplateRows::Add(std::span<const float> vector) {
  if (vector.size() != ROW_SIZE) {
    _heads.insert(_heads.end(), HALF, NOT_CLOSE);
    _tails.insert(_tails.end(), HALF, NOT_CLOSE);
    _tailLengths.push_back(NOT_CLOSE);
    return;
  }
  _heads.insert(_heads.end(), vector.begin(), vector.begin() + HALF);
  _tails.insert(_tails.end(), vector.begin() + HALF, vector.end());
  _tailLengths.push_back(Length(vector.subspan(HALF)));
}

void TemplateRows::Closeness(std::span<const float> candidate, float margin, std::vector<float>& closeness) const {
  // The candidate turned a quarter: (y, −x) for each (x, y).
  alignas(32) std::array<float, ROW_SIZE> turned;
  for (size_t i = 0; i < ROW_SIZE; i += 2) {
    turned[i] = candidate[i + 1];
    turned[i + 1] = -candidate[i];
  }
  closeness.resize(_tailLengths.size());
  ScanRows(_heads.data(), _tails.data(), _tailLengths.data(), _tailLengths.size(), candidate.data(), turned.data(),
           Length(candidate.subspan(HALF)), margin, closeness.data());
}

}  // namespace Lumetta

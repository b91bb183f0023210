#include "recognition/gesture/TemplateRows.h"

#include <cmath>
#include <limits>
#include <utility>

#include "recognition/gesture/FloatLanes.h"

namespace Lumetta {

namespace {

constexpr size_t ROW = TemplateRows::ROW_SIZE;
constexpr size_t HEAD = TemplateRows::HEAD_SIZE;
constexpr size_t BLOCK = 4 * LANE_COUNT;
static_assert(ROW % BLOCK == 0 && HEAD % 4 == 0);
constexpr float NOT_CLOSE = std::numeric_limits<float>::quiet_NaN();

struct Products {
  float a, b;
};

// a and b of a whole row against the candidate `c` and the turned candidate
// `w`. Four independent partial sums of eight lanes per product keep the adds
// from waiting on each other. Always inlined, so that it runs with the
// instructions of the scan clone it is in.
[[gnu::always_inline]] inline Products ProductsOf(const float* row, const float* c, const float* w) {
  Lanes a0{}, a1{}, a2{}, a3{}, b0{}, b1{}, b2{}, b3{};
  Lanes t, v;
  auto step = [&](Lanes& a, Lanes& b, size_t at) {
    LoadLanes(t, row + at);
    LoadLanes(v, c + at);
    a += t * v;
    LoadLanes(v, w + at);
    b += t * v;
  };
  for (size_t i = 0; i < ROW; i += BLOCK) {
    step(a0, b0, i);
    step(a1, b1, i + LANE_COUNT);
    step(a2, b2, i + 2 * LANE_COUNT);
    step(a3, b3, i + 3 * LANE_COUNT);
  }
  return {SumOfLanes((a0 + a1) + (a2 + a3)), SumOfLanes((b0 + b1) + (b2 + b3))};
}

// sign(a) (a² + b²) of a whole row, counting a as positive unless it is
// below −signSlack; NaN for 0/0.
[[gnu::always_inline]] inline float RowCloseness(const float* row, const float* c, const float* w, float signSlack) {
  const auto [a, b] = ProductsOf(row, c, w);
  if (a == 0.0f && b == 0.0f) return NOT_CLOSE;
  const float magnitude = a * a + b * b;
  return a < -signSlack ? -magnitude : magnitude;
}

// |a + ib|² of the heads of the two lane groups of templates at `heads`
// (see TemplateRows::_heads) into `out`. One lane per template: no sums
// across lanes, and each candidate value, spread over the lanes once,
// serves sixteen templates.
[[gnu::always_inline]] inline void HeadMagnitudes(const float* heads, const float* c, const float* w, float* out) {
  Lanes a0{}, a1{}, a2{}, a3{}, b0{}, b1{}, b2{}, b3{};
  Lanes t, cj, wj;
  // Float j of both groups: two chains per product, even and odd floats.
  auto step = [&](Lanes& a, Lanes& b, Lanes& a2nd, Lanes& b2nd, size_t j) {
    // 0 + x: a −0 turns to 0, which no bound notices; spread this way the
    // value stays in registers.
    cj = Lanes{} + c[j];
    wj = Lanes{} + w[j];
    LoadLanes(t, heads + j * LANE_COUNT);
    a += t * cj;
    b += t * wj;
    LoadLanes(t, heads + (HEAD + j) * LANE_COUNT);
    a2nd += t * cj;
    b2nd += t * wj;
  };
  for (size_t j = 0; j < HEAD; j += 2) {
    step(a0, b0, a2, b2, j);
    step(a1, b1, a3, b3, j + 1);
  }
  const Lanes a = a0 + a1, b = b0 + b1, a2nd = a2 + a3, b2nd = b2 + b3;
  StoreLanes(out, a * a + b * b);
  StoreLanes(out + LANE_COUNT, a2nd * a2nd + b2nd * b2nd);
}

// Roughly the bound (√head + tail)² of eight templates, to pick the row to
// read first: √head by one Newton step from (1 + head) / 2, close enough
// for heads near 1, the only ones that matter here (no square root in
// lanes that both scan clones have).
[[gnu::always_inline]] inline void RoughBounds(const float* heads, const float* tailLengths, float candidateTail,
                                               float* out) {
  Lanes head, tail;
  LoadLanes(head, heads);
  LoadLanes(tail, tailLengths);
  const Lanes guess = (1.0f + head) * 0.5f;
  const Lanes bound = (guess + head / guess) * 0.5f + tail * candidateTail;
  StoreLanes(out, bound * bound);
}

// Whether a template whose head has |a + ib|² = `head` and whose tail has
// the length `tail` times the candidate's can reach `threshold` (> 0, given
// as its square root). |a + ib| is the sum over the points of the
// candidate's conjugate times the template (as complex numbers), so it is
// at most the head's |a + ib| plus the tails' lengths multiplied
// (Cauchy-Schwarz), and the closeness at most its square. NaN reaches
// nothing.
[[gnu::always_inline]] inline bool CanReach(float head, float tail, float thresholdRoot) {
  const float headNeeded = thresholdRoot - tail;
  return headNeeded <= 0.0f ? head >= 0.0f : head >= headNeeded * headNeeded;
}

// The first of `count` values that is the highest (NaN never is), found
// eight lanes at a time; `count` when all are NaN.
[[gnu::always_inline]] inline size_t FirstHighest(const float* values, size_t count) {
  Lanes high = Lanes{} - std::numeric_limits<float>::infinity(), v;
  size_t i = 0;
  for (; i + LANE_COUNT <= count; i += LANE_COUNT) {
    LoadLanes(v, values + i);
    KeepHigher(high, v);
  }
  float highest = MaxOfLanes(high);
  for (; i < count; ++i) highest = values[i] > highest ? values[i] : highest;
  for (i = 0; i < count; ++i)
    if (values[i] == highest) return i;
  return count;
}

// The candidate turned a quarter: (y, −x) for each (x, y).
[[gnu::always_inline]] inline void Turn(const float* candidate, float* turned) {
  const Lanes sign = {1, -1, 1, -1, 1, -1, 1, -1};
  const LaneIndices swap = {1, 0, 3, 2, 5, 4, 7, 6};
  for (size_t i = 0; i < ROW; i += LANE_COUNT) {
    Lanes v;
    LoadLanes(v, candidate + i);
    StoreLanes(turned + i, __builtin_shuffle(v, swap) * sign);
  }
}

// The length of a row's tail (its floats from HEAD on), in lanes (any
// order will do: it only scales a bound).
[[gnu::always_inline]] inline float TailLength(const float* row) {
  static_assert((ROW - HEAD) % LANE_COUNT == 0);
  Lanes sum{}, v;
  for (size_t i = HEAD; i < ROW; i += LANE_COUNT) {
    LoadLanes(v, row + i);
    sum += v * v;
  }
  return std::sqrt(SumOfLanes(sum));
}

// Every template's head first; the template with the highest rough bound
// gives a closeness that every other template's bound must reach, less
// twice the margin (the bound is trusted to within the margin itself), for
// its row to be read whole; a row read whole may raise that threshold.
// Returns the row of the highest closeness and its a, as Closeness does.
// `headMagnitudes` and `rough` have room for the padded template count.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("fma", "default")))
#endif
TemplateRows::Best
ScanRows(const float* rows, const float* heads, const float* tailLengths, size_t count, size_t padded, const float* c,
         float margin, float signSlack, float* headMagnitudes, float* rough, float* out) {
  alignas(32) float w[ROW];
  Turn(c, w);
  const float candidateTail = TailLength(c);
  constexpr size_t PAIR = 2 * LANE_COUNT;
  for (size_t first = 0; first < padded; first += PAIR)
    HeadMagnitudes(heads + first * HEAD, c, w, headMagnitudes + first);
  for (size_t first = 0; first < padded; first += LANE_COUNT)
    RoughBounds(headMagnitudes + first, tailLengths + first, candidateTail, rough + first);
  const size_t likeliest = FirstHighest(rough, count);
  const float threshold =
      likeliest < count ? RowCloseness(rows + likeliest * ROW, c, w, signSlack) - 2 * margin : NOT_CLOSE;
  if (threshold > 0.0f) {
    // Each row read whole may raise the threshold for the rows after it.
    float thresholdRoot = std::sqrt(threshold);
    for (size_t row = 0; row < count; ++row) {
      out[row] = NOT_CLOSE;
      if (!CanReach(headMagnitudes[row], tailLengths[row] * candidateTail, thresholdRoot)) continue;
      out[row] = RowCloseness(rows + row * ROW, c, w, signSlack);
      if (out[row] - 2 * margin > thresholdRoot * thresholdRoot) thresholdRoot = std::sqrt(out[row] - 2 * margin);
    }
  } else {
    // Below 0 (or NaN, a 0/0 row) the bound rules out nothing: every row is read.
    for (size_t row = 0; row < count; ++row) out[row] = RowCloseness(rows + row * ROW, c, w, signSlack);
  }
  const size_t best = FirstHighest(out, count);
  if (best == count) return {count, NOT_CLOSE};
  return {best, ProductsOf(rows + best * ROW, c, w).a};
}

}  // namespace

void TemplateRows::Add(std::span<const float> vector) {
  const bool comparable = vector.size() == ROW;
  if (comparable) _rows.insert(_rows.end(), vector.begin(), vector.end());
  else _rows.insert(_rows.end(), ROW, NOT_CLOSE);
  // A new pair of lane groups, all NaN (templates that never come close),
  // when the last one is full.
  constexpr size_t PAIR = 2 * LANE_COUNT;
  const size_t index = _count++;
  if (index % PAIR == 0) {
    _heads.insert(_heads.end(), PAIR * HEAD, NOT_CLOSE);
    _tailLengths.insert(_tailLengths.end(), PAIR, NOT_CLOSE);
  }
  if (!comparable) return;
  float* group = _heads.data() + (index / LANE_COUNT) * LANE_COUNT * HEAD;
  for (size_t j = 0; j < HEAD; ++j) group[j * LANE_COUNT + index % LANE_COUNT] = vector[j];
  _tailLengths[index] = TailLength(vector.data());
}

TemplateRows::Best TemplateRows::Closeness(std::span<const float> candidate, float margin, float signSlack,
                                           std::vector<float>& closeness) const {
  thread_local std::vector<float> heads, rough;  // grow once per thread
  heads.resize(_tailLengths.size());
  rough.resize(_tailLengths.size());
  closeness.resize(_count);
  return ScanRows(_rows.data(), _heads.data(), _tailLengths.data(), _count, _tailLengths.size(), candidate.data(),
                  margin, signSlack, heads.data(), rough.data(), closeness.data());
}

float TemplateRows::AlignedDistance(size_t first, size_t second, std::span<const float> candidate) const {
  // The row as complex numbers x + iy, times the unit phase of its
  // a + ib = sum of conj(row) candidate.
  auto phase = [&](const float* row) {
    double a = 0, b = 0;
    for (size_t i = 0; i < ROW; i += 2) {
      a += double(row[i]) * candidate[i] + double(row[i + 1]) * candidate[i + 1];
      b += double(row[i]) * candidate[i + 1] - double(row[i + 1]) * candidate[i];
    }
    const double length = std::hypot(a, b);
    return std::pair(a / length, b / length);
  };
  const float* row1 = _rows.data() + first * ROW;
  const float* row2 = _rows.data() + second * ROW;
  const auto [c1, s1] = phase(row1);
  const auto [c2, s2] = phase(row2);
  double sum = 0;
  for (size_t i = 0; i < ROW; i += 2) {
    const double dx = (c1 * row1[i] - s1 * row1[i + 1]) - (c2 * row2[i] - s2 * row2[i + 1]);
    const double dy = (c1 * row1[i + 1] + s1 * row1[i]) - (c2 * row2[i + 1] + s2 * row2[i]);
    sum += dx * dx + dy * dy;
  }
  return static_cast<float>(std::sqrt(sum));
}

}  // namespace Lumetta

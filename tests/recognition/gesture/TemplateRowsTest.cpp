// The scan's contract on made-up rows: a row it leaves out (NaN) can never
// come within the margin of the best one, and every row it reads has its
// closeness sign(a) (a² + b²) to within rounding. The rows mix every case
// the head bound meets: near copies of the candidate (near-ties), rows that
// agree with it only in the tail or only in the head, turned copies (b
// large, a small), unrelated rows and a row of the wrong length.
#include "recognition/gesture/TemplateRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Lumetta::TemplateRows;
using Row = std::vector<float>;
constexpr size_t SIZE = TemplateRows::ROW_SIZE;
constexpr size_t HEAD = TemplateRows::HEAD_SIZE;
constexpr float MARGIN = 1e-4f;

Row Unit(Row v) {
  double sum = 0;
  for (float x : v) sum += double(x) * x;
  for (float& x : v) x = static_cast<float>(x / std::sqrt(sum));
  return v;
}

// sign(a) (a² + b²) in double.
double Closeness(const Row& t, const Row& c) {
  double a = 0, b = 0;
  for (size_t i = 0; i < SIZE; i += 2) {
    a += double(t[i]) * c[i] + double(t[i + 1]) * c[i + 1];
    b += double(t[i]) * c[i + 1] - double(t[i + 1]) * c[i];
  }
  return std::copysign(a * a + b * b, a);
}

// Unit rows of every kind around `candidate`, in a random order.
std::vector<Row> MixedRows(const Row& candidate, std::mt19937& random) {
  std::vector<Row> rows;
  std::normal_distribution<float> normal;
  auto noise = [&](float amount) {
    Row r(SIZE);
    for (float& x : r) x = amount * normal(random);
    return r;
  };
  auto plus = [](Row a, const Row& b, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) a[i] += b[i];
    return a;
  };
  // Near copies that differ only in the head, some within the margin of
  // the best: their tails lie along the candidate's, so their bounds are
  // tight and a threshold without its margin would drop some of them.
  for (int k = 0; k < 10; ++k) {
    Row headNoise = noise(0.0002f * (k + 1));
    std::fill(headNoise.begin() + HEAD, headNoise.end(), 0.0f);
    rows.push_back(Unit(plus(headNoise, candidate, 0, SIZE)));
  }
  for (int k = 0; k < 4; ++k) rows.push_back(Unit(plus(noise(0.005f * (k + 1)), candidate, 0, SIZE)));
  for (int k = 0; k < 6; ++k) rows.push_back(Unit(plus(noise(0.05f), candidate, HEAD, SIZE)));  // tail only
  for (int k = 0; k < 6; ++k) rows.push_back(Unit(plus(noise(0.05f), candidate, 0, HEAD)));     // head only
  for (int k = 0; k < 4; ++k) {  // turned a quarter, slightly off
    Row turned(SIZE);
    for (size_t i = 0; i < SIZE; i += 2) {
      turned[i] = candidate[i + 1];
      turned[i + 1] = -candidate[i];
    }
    rows.push_back(Unit(plus(noise(0.01f), turned, 0, SIZE)));
  }
  for (int k = 0; k < 20; ++k) rows.push_back(Unit(noise(1.0f)));
  std::shuffle(rows.begin(), rows.end(), random);
  return rows;
}

TEST(TemplateRows, LeavesOutOnlyRowsThatCannotComeWithinTheMargin) {
  std::mt19937 random(5);
  std::normal_distribution<float> normal;
  std::vector<float> closeness;
  int leftOut = 0;
  for (int trial = 0; trial < 200; ++trial) {
    Row candidate(SIZE);
    for (float& x : candidate) x = normal(random);
    candidate = Unit(candidate);
    const std::vector<Row> library = MixedRows(candidate, random);
    TemplateRows rows;
    for (const Row& row : library) rows.Add(row);
    rows.Add(Row(SIZE / 2, 0.1f));  // another length: never close
    rows.Closeness(candidate, MARGIN, 0.0f, closeness);
    ASSERT_EQ(closeness.size(), library.size() + 1);
    EXPECT_TRUE(std::isnan(closeness.back()));

    double best = -INFINITY;
    for (const Row& row : library) best = std::max(best, Closeness(row, candidate));
    for (size_t i = 0; i < library.size(); ++i) {
      const double expected = Closeness(library[i], candidate);
      if (std::isnan(closeness[i])) {
        ++leftOut;
        EXPECT_LT(expected, best - MARGIN) << "trial " << trial << ", row " << i;
      } else {
        EXPECT_NEAR(closeness[i], expected, 1e-5) << "trial " << trial << ", row " << i;
      }
    }
  }
  EXPECT_GT(leftOut, 0);  // the bound does leave rows out
}

}  // namespace

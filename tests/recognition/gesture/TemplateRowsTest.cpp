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
#include <complex>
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

// a + ib in double.
std::complex<double> Products(const Row& t, const Row& c) {
  double a = 0, b = 0;
  for (size_t i = 0; i < SIZE; i += 2) {
    a += double(t[i]) * c[i] + double(t[i + 1]) * c[i + 1];
    b += double(t[i]) * c[i + 1] - double(t[i + 1]) * c[i];
  }
  return {a, b};
}

// sign(a) (a² + b²) in double.
double Closeness(const Row& t, const Row& c) {
  const std::complex<double> z = Products(t, c);
  return std::copysign(std::norm(z), z.real());
}

Row RandomUnit(std::mt19937& random) {
  std::normal_distribution<float> normal;
  Row row(SIZE);
  for (float& x : row) x = normal(random);
  return Unit(row);
}

// (y, −x) for each (x, y): the candidate turned a quarter.
Row Turned(const Row& v) {
  Row turned(SIZE);
  for (size_t i = 0; i < SIZE; i += 2) {
    turned[i] = v[i + 1];
    turned[i + 1] = -v[i];
  }
  return turned;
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
  for (int k = 0; k < 6; ++k) rows.push_back(Unit(plus(noise(0.05f), candidate, HEAD, SIZE)));       // tail only
  for (int k = 0; k < 6; ++k) rows.push_back(Unit(plus(noise(0.05f), candidate, 0, HEAD)));          // head only
  for (int k = 0; k < 4; ++k) rows.push_back(Unit(plus(noise(0.01f), Turned(candidate), 0, SIZE)));  // slightly off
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
    const TemplateRows::Best found = rows.Closeness(candidate, MARGIN, 0.0f, closeness);
    ASSERT_EQ(closeness.size(), library.size() + 1);
    EXPECT_TRUE(std::isnan(closeness.back()));

    double best = -INFINITY;
    size_t bestRow = 0;
    for (size_t i = 0; i < library.size(); ++i) {
      if (Closeness(library[i], candidate) > best) best = Closeness(library[i], candidate), bestRow = i;
    }
    ASSERT_EQ(found.row, bestRow) << "trial " << trial;
    EXPECT_NEAR(found.a, Products(library[bestRow], candidate).real(), 1e-5) << "trial " << trial;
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

// A row almost at a right angle to the candidate, a a little below 0 and b
// near 1: within the sign slack it counts with its higher closeness.
TEST(TemplateRows, CountsAnAWithinTheSignSlackAsPositive) {
  std::mt19937 random(11);
  const Row candidate = RandomUnit(random);
  Row row = Turned(candidate);
  for (size_t i = 0; i < SIZE; ++i) row[i] -= 1e-5f * candidate[i];
  TemplateRows rows;
  rows.Add(Unit(row));
  rows.Add(RandomUnit(random));
  std::vector<float> closeness;
  const TemplateRows::Best best = rows.Closeness(candidate, MARGIN, 1e-4f, closeness);
  EXPECT_NEAR(closeness[0], 1.0f, 1e-4f);
  EXPECT_EQ(best.row, 0u);
  EXPECT_NEAR(best.a, -1e-5f, 2e-6f);
  rows.Closeness(candidate, MARGIN, 0.0f, closeness);
  EXPECT_NEAR(closeness[0], -1.0f, 1e-4f);
}

// What the recognizer's near-tie check rests on: when the candidate moves by
// δ, the gap |z₁| − |z₂| between two rows (z = a + ib) falls by at most
// AlignedDistance |δ| + |δ|² / (2 |z₂|). Rows near each other (drawings of
// one shape) have a small distance; unrelated rows do not.
TEST(TemplateRows, AlignedDistanceBoundsHowFarAGapCanMove) {
  std::mt19937 random(7);
  std::normal_distribution<float> normal;
  int tight = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const Row candidate = RandomUnit(random);
    const bool alike = trial % 3 != 0;  // unrelated now and then
    Row first = candidate, second = candidate;
    for (size_t i = 0; i < SIZE; ++i) {
      first[i] += 0.01f * normal(random);
      second[i] += (alike ? 0.01f : 0.2f) * normal(random);
    }
    first = Unit(first);
    second = Unit(second);
    TemplateRows rows;
    rows.Add(first);
    rows.Add(second);
    const double distance = rows.AlignedDistance(0, 1, candidate);
    EXPECT_EQ(distance < 0.5, alike) << "trial " << trial << ": " << distance;
    const double gap = std::abs(Products(first, candidate)) - std::abs(Products(second, candidate));
    // The worst direction: against the difference of the turned rows.
    const std::complex<double> u1 = Products(first, candidate) / std::abs(Products(first, candidate));
    const std::complex<double> u2 = Products(second, candidate) / std::abs(Products(second, candidate));
    Row worst(SIZE);
    for (size_t i = 0; i < SIZE; i += 2) {
      const std::complex<double> d =
          u1 * std::complex<double>(first[i], first[i + 1]) - u2 * std::complex<double>(second[i], second[i + 1]);
      worst[i] = static_cast<float>(-d.real());
      worst[i + 1] = static_cast<float>(-d.imag());
    }
    worst = Unit(worst);
    for (int k = 0; k < 20; ++k) {
      Row moved = candidate, delta(SIZE);
      double length = 0;
      for (size_t i = 0; i < SIZE; ++i) {
        delta[i] = 1e-3f * normal(random) + (k % 2 == 0 ? 1e-2f * worst[i] : 0.0f);
        length += double(delta[i]) * delta[i];
      }
      length = std::sqrt(length);
      for (size_t i = 0; i < SIZE; ++i) moved[i] += delta[i];
      const double movedGap = std::abs(Products(first, moved)) - std::abs(Products(second, moved));
      const double allowed = distance * length + length * length / (2 * std::abs(Products(second, candidate)));
      EXPECT_GE(movedGap - gap, -allowed - 1e-6) << "trial " << trial;
      tight += movedGap - gap < -allowed / 2 ? 1 : 0;
    }
  }
  EXPECT_GT(tight, 0);  // the bound is not loose by more than twice
}

}  // namespace

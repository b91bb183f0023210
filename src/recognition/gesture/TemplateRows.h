#pragma once
// Every template's prepared vector, laid out for the recognizer's scan, and
// the scan itself: which templates come close enough to a candidate that
// their plain distance must decide.
#include <cstddef>
#include <span>
#include <vector>

namespace Lumetta {

class TemplateRows {
 public:
  // Floats in a row: x and y of 64 points.
  static constexpr size_t ROW_SIZE = 128;
  // Floats of a row's head: the first half, which bounds the row.
  static constexpr size_t HEAD_SIZE = ROW_SIZE / 2;

  // Appends a template's prepared vector; one of another length can never
  // match (its plain distance is NaN) and gets a row that never comes close.
  void Add(std::span<const float> vector);

  // The closeness sign(a) (a² + b²) of each row to the unit vector
  // `candidate` (ROW_SIZE floats), where a is their dot product and b the
  // dot product with the candidate turned a quarter: Protractor's best
  // cosine is sign(a) √(a² + b²). An a within `signSlack` of 0 counts as
  // positive: the candidate's own error may have moved it across 0, and the
  // higher value is the one a row may reach. Rows that cannot come within
  // `margin` of the best row, and 0/0 rows (whose plain distance is NaN),
  // get NaN; the closeness of every other row is exact to within the lane
  // sums' rounding (see DollarRecognizer.cpp), so a margin above that loses
  // no row that the plain distance could prefer. `closeness` gets one value
  // per row; no allocation once it has grown.
  // Returns the row of the highest closeness (in the order added; the row
  // count when every row is NaN) and its a, which tells whether its sign
  // is sure.
  struct Best {
    size_t row;
    float a;
  };
  Best Closeness(std::span<const float> candidate, float margin, float signSlack, std::vector<float>& closeness) const;

  // The distance between rows `first` and `second`, each turned by the phase
  // of its a + ib with `candidate`: a change δ of the candidate moves the
  // difference of their |a + ib| by at most this times |δ| (to first order).
  // NaN for a 0/0 row. For the few rows near a tie; in double precision.
  float AlignedDistance(size_t first, size_t second, std::span<const float> candidate) const;

 private:
  // Rows added.
  size_t _count = 0;
  // The rows one after another, in the order added.
  std::vector<float> _rows;
  // The heads in lane groups of eight templates: float j of the group's
  // templates side by side, j = 0 .. HEAD_SIZE − 1, so that one lane follows
  // one template. The scan bounds every row by its head and reads the few
  // rows that may win whole. Groups come in pairs, padded with NaN.
  std::vector<float> _heads;
  // The length of each row's tail (from HEAD_SIZE on), padded as _heads.
  std::vector<float> _tailLengths;
};

}  // namespace Lumetta

// The vector helpers the games measure strokes and swings with.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"

namespace {

using engine::AngleBetween;
using engine::Vec3;

TEST(AngleBetween, IsUnsignedInDegreesAndZeroForAZeroVector) {
  struct Case {
    Vec3 a, b;
    float degrees;
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 3, 0}, 90}, {{0, 2, 0}, {1, 0, 0}, 90},     {{1, 1, 0}, {-2, -2, 0}, 180},
      {{1, 2, 3}, {2, 4, 6}, 0},  {{1, 0, 0}, {1, 1, 0}, 45},     {{0, 0, 0}, {1, 0, 0}, 0},
      {{1, 0, 0}, {0, 0, 0}, 0},  {{1e-3f, 0, 0}, {0, 0, 5}, 90},
  };
  // acos of a float dot product near 1 is off by a few hundredths of a degree.
  for (const Case& c : cases) EXPECT_NEAR(AngleBetween(c.a, c.b), c.degrees, 0.05f) << c.a.x << "," << c.a.y;
}

TEST(AngleBetween, NearlyParallelDirectionsGiveANumber) {
  // The dot product of the unit vectors can round past 1 here; acos of it would be NaN.
  const Vec3 a{0.1f, 0.2f, 0.7f};
  const float angle = AngleBetween(a, 3.0f * a);
  EXPECT_FALSE(std::isnan(angle));
  EXPECT_NEAR(angle, 0, 0.05f);
}

}  // namespace

#include "StrokeSynthesizer.h"

#include <algorithm>
#include <cmath>

namespace gesturegen {

namespace {

constexpr float TWO_PI = 6.2831853f;
constexpr int DENSE_POINTS = 400;  // working resolution of a path

// A polyline walked by arc length.
class ArcLengthPath {
 public:
  explicit ArcLengthPath(const std::vector<glm::vec2>& points) : points_(points), lengths_{0.0f} {
    for (size_t i = 1; i < points.size(); ++i)
      lengths_.push_back(lengths_.back() + glm::distance(points[i - 1], points[i]));
  }
  // The point at `fraction` (clamped to [0, 1]) of the length.
  glm::vec2 At(float fraction) const {
    const float at = std::clamp(fraction, 0.0f, 1.0f) * lengths_.back();
    const size_t i = std::clamp<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), at) - lengths_.begin(), 1,
                                        points_.size() - 1);
    const float span = lengths_[i] - lengths_[i - 1];
    return glm::mix(points_[i - 1], points_[i], span > 0 ? (at - lengths_[i - 1]) / span : 0.0f);
  }

 private:
  const std::vector<glm::vec2>& points_;
  std::vector<float> lengths_;
};

// `count` points evenly spaced along `path` between arc-length fractions
// `from` and `to`; fractions outside [0, 1] wrap around a closed path.
std::vector<glm::vec2> Resample(const std::vector<glm::vec2>& path, int count, float from, float to, bool closed) {
  const ArcLengthPath walk(path);
  std::vector<glm::vec2> result;
  for (int k = 0; k < count; ++k) {
    const float fraction = from + (to - from) * static_cast<float>(k) / static_cast<float>(count - 1);
    result.push_back(walk.At(closed ? fraction - std::floor(fraction) : fraction));
  }
  return result;
}

// A moving average of `radius` points on each side; the ends stay put.
std::vector<glm::vec2> Smoothed(const std::vector<glm::vec2>& points, int radius) {
  std::vector<glm::vec2> result = points;
  const int last = static_cast<int>(points.size()) - 1;
  for (int i = 1; i < last; ++i) {
    const int reach = std::min({radius, i, last - i});
    glm::vec2 sum(0.0f);
    for (int j = i - reach; j <= i + reach; ++j) sum += points[j];
    result[i] = sum / static_cast<float>(2 * reach + 1);
  }
  return result;
}

// How sharply the path turns at each point, 0 (straight) to 1 (reverses),
// measured over a few neighbours so that rounded corners count too.
std::vector<float> Turning(const std::vector<glm::vec2>& path) {
  constexpr int REACH = 6;
  const int last = static_cast<int>(path.size()) - 1;
  std::vector<float> turning(path.size(), 0.0f);
  for (int i = REACH; i + REACH <= last; ++i) {
    const glm::vec2 in = path[i] - path[i - REACH];
    const glm::vec2 out = path[i + REACH] - path[i];
    const float lengths = glm::length(in) * glm::length(out);
    if (lengths > 0) turning[i] = std::acos(std::clamp(glm::dot(in, out) / lengths, -1.0f, 1.0f)) / 3.14159265f;
  }
  return turning;
}

// Arc-length fractions of the finger at `count` evenly timed events: the
// finger slows down where the path turns and its speed follows a slow wave,
// so points crowd at corners and thin out on straight runs.
std::vector<float> EventFractions(const std::vector<glm::vec2>& path, int count, const Variation& variation,
                                  Random& random) {
  const float frequency = random.Uniform(0.5f, 2.0f);
  const float phase = random.Uniform(0, TWO_PI);
  const float wave = random.Uniform(0, variation.unevenSpeed);
  const float braking = random.Uniform(0, variation.cornerBraking);
  const std::vector<float> turning = Turning(path);
  // Time to reach each path point, and its arc length.
  std::vector<float> times{0.0f}, lengths{0.0f};
  for (size_t i = 1; i < path.size(); ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(path.size() - 1);
    const float speed = (1.0f + wave * std::sin(TWO_PI * frequency * along + phase)) / (1.0f + braking * turning[i]);
    const float step = glm::distance(path[i - 1], path[i]);
    times.push_back(times.back() + step / speed);
    lengths.push_back(lengths.back() + step);
  }
  std::vector<float> fractions;
  for (int k = 0; k < count; ++k) {
    const float time = times.back() * static_cast<float>(k) / static_cast<float>(count - 1);
    const size_t i =
        std::clamp<size_t>(std::lower_bound(times.begin(), times.end(), time) - times.begin(), 1, times.size() - 1);
    const float span = times[i] - times[i - 1];
    const float length = glm::mix(lengths[i - 1], lengths[i], span > 0 ? (time - times[i - 1]) / span : 0.0f);
    fractions.push_back(length / lengths.back());
  }
  return fractions;
}

glm::vec2 Drift(float t, const glm::vec2& amplitude, const glm::vec4& waves) {
  return amplitude * glm::vec2(std::sin(TWO_PI * waves.x * t + waves.y), std::sin(TWO_PI * waves.z * t + waves.w));
}

}  // namespace

std::vector<glm::vec2> SynthesizeStroke(const ShapeVariant& shape, const Variation& variation, Random& random) {
  // The part of the path that is drawn, then its corners rounded.
  const float start = shape.closed ? random.Symmetric(variation.startShift) : 0.0f;
  const float end = shape.closed ? 1.0f + start + random.Symmetric(variation.overshoot) : 1.0f;
  const int rounding = static_cast<int>(random.Uniform(0, variation.cornerRounding) * DENSE_POINTS);
  const std::vector<glm::vec2> drawn = Smoothed(Resample(shape.path, DENSE_POINTS, start, end, shape.closed), rounding);

  // Where the finger is at each event, with its wander and tremor.
  const int count = random.Between(variation.minPoints, variation.maxPoints);
  const glm::vec2 driftAmplitude(random.Uniform(0, variation.drift), random.Uniform(0, variation.drift));
  const glm::vec4 waves(random.Uniform(0.5f, 2.5f), random.Uniform(0, TWO_PI), random.Uniform(0.5f, 2.5f),
                        random.Uniform(0, TWO_PI));
  const ArcLengthPath finger(drawn);
  std::vector<glm::vec2> stroke;
  for (float t : EventFractions(drawn, count, variation, random)) {
    const glm::vec2 tremor(random.Symmetric(variation.tremor), random.Symmetric(variation.tremor));
    stroke.push_back(finger.At(t) + Drift(t, driftAmplitude, waves) + tremor);
  }

  // The hand's slant, proportions, size and place on the drawing area.
  const float shear = random.Symmetric(variation.shear);
  const float aspect = std::exp(random.Symmetric(std::log(variation.aspect)));
  const float angle = glm::radians(random.Symmetric(variation.rotationDegrees));
  const float size = random.Uniform(variation.minSize, variation.maxSize);
  const glm::vec2 place(random.Symmetric(3.0f), random.Symmetric(3.0f));
  const glm::mat2 rotation(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
  for (glm::vec2& p : stroke) {
    glm::vec2 q = p - glm::vec2(0.5f);
    q.x = (q.x + shear * q.y) * aspect;
    p = rotation * q * size + place;
  }
  return stroke;
}

}  // namespace gesturegen

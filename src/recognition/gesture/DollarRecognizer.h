#pragma once
// Unistroke gesture recognizer: matches one stroke (ordered 2D points)
// against named template strokes and returns the nearest template. Strokes
// are prepared as in the $1 recognizer (resample, rotate to the indicative
// angle, scale, centre) and compared with Protractor's closed-form angular
// distance; score = 1 / distance. No rotation search and no threshold: the
// nearest template is returned however far it is, none only when nothing can
// be compared (an empty library, a stroke without length).
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "recognition/gesture/FastPreparation.h"
#include "recognition/gesture/StrokePreparation.h"
#include "recognition/gesture/TemplateRows.h"

namespace Lumetta {

class DollarRecognizer {
 public:
  // Points every stroke is resampled to.
  static constexpr int _kNormalizedPoints = 64;
  // Reference size of the scaling step: each axis is multiplied by its own
  // extent / 256, which exaggerates proportions and keeps a straight stroke
  // flat instead of magnifying its noise.
  static constexpr float _kNormalizedSize = 256.0f;
  // Floats in every prepared vector: x and y of each point.
  static constexpr size_t VECTOR_SIZE = 2 * _kNormalizedPoints;
  static_assert(VECTOR_SIZE == TemplateRows::ROW_SIZE);

  // One template.
  class Unistroke {
   public:
    std::string Name;
    // Templates of the same name added before this one (0 for the first).
    int ExampleIndex = 0;
    // Indicative angle of the stroke before its rotation, radians.
    float Angle = 0.0f;
    // The prepared points as x0, y0, x1, y1, ..., divided by their length.
    std::vector<float> Vector;

    // The prepared points (64 for any stroke that has a length).
    std::span<const glm::vec2> Points() const { return _points; }
    // "NAME #ExampleIndex".
    std::string ToString() const;

   private:
    friend class DollarRecognizer;
    std::vector<glm::vec2> _points;
  };

  struct Result {
    // The nearest template, or null. Points into the recognizer's library
    // and stays valid while the recognizer lives.
    const Unistroke* Match = nullptr;
    // 1 / distance of the nearest template (+inf at distance 0); 0 for none.
    float Score = 0.0f;
    // Template's indicative angle minus the candidate's, degrees; 0 for none.
    float Angle = 0.0f;

    // No match: (none, 0, 0).
    static Result None() { return {}; }
    // "NAME #i @ANGLE (SCORE)"; " @0 (0)" for none.
    std::string ToString() const;
  };

  // Adds every template of a template text (see TemplateText.h) in order;
  // an empty text adds nothing, empty lines are skipped. Throws
  // TemplateFormatError at the first bad line; the templates before it stay.
  void InitData(std::string_view data);

  // Prepares `points` and adds them as a template named `name` (several
  // templates may share a name). The points are not kept.
  const Unistroke& SavePattern(std::string_view name, std::span<const glm::vec2> points);

  // The template nearest to the stroke; the earliest added wins a tie. The
  // template is the plain algorithm's (prepare, then the plain distance to
  // every template in order) whatever the rounding: a fast path decides
  // alone only when its lead over every other template exceeds its error
  // bound, and hands the stroke to the plain path otherwise. When the fast
  // path decides, Score and Angle are its own: the score's cosine within
  // the bound of the plain one, the angle within the vector bound, radians
  // (FastPreparation.h).
  Result Recognize(std::span<const glm::vec2> points) const;
  // Recognize's second half, for `points` already prepared by
  // PrepareStrokeFast into `candidate`; the points serve the plain path.
  Result RecognizePrepared(std::span<const glm::vec2> points, const FastPreparedStroke& candidate) const;

  // Distinct template names in the order of their first template.
  std::vector<std::string> EnumerateGestures() const;

  // Every template, in the order added.
  const std::deque<Unistroke>& Library() const { return _library; }

 private:
  // The plain path: the plain preparation and the plain distance of every
  // template, or of those whose `closeness` reaches `threshold` when given.
  Result NearestPlain(std::span<const glm::vec2> points, std::span<const float> closeness, float threshold) const;

  // A deque so that the templates results point to never move.
  std::deque<Unistroke> _library;
  // Positions in _library of each name's templates, in the order added.
  std::unordered_map<std::string, std::vector<int>> _libraryIndex;
  // Every template's Vector in library order, as the recognizer scans them.
  TemplateRows _rows;
};

}  // namespace Lumetta

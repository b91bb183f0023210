#pragma once
// The two shipped template files and the strokes they are made of, plus the
// held-out strokes their recognition rate is measured on.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GestureShapes.h"
#include "StrokeSynthesizer.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/RecognizerData.h"

namespace gesturegen {

struct TemplateSet {
  std::string fileName;  // "recognizer.dat" or "numbers.dat"
  std::vector<Shape> shapes;
};

struct NamedStroke {
  std::string name;
  std::vector<glm::vec2> points;
};

// "recognizer.dat" (the six gestures) and "numbers.dat" (the ten digits).
std::vector<TemplateSet> ShippedSets();

// Templates are drawn with this variation and seed, `TEMPLATES_PER_VARIANT`
// of each way of drawing a shape.
extern const Variation TEMPLATE_VARIATION;
constexpr uint32_t TEMPLATE_SEED = 20240611;
constexpr int TEMPLATES_PER_VARIANT = 4;

// Held-out strokes: another seed and a wider variation than the templates.
extern const Variation TEST_VARIATION;
constexpr uint32_t TEST_SEED = 977;

// `perVariant` strokes of every variant of every shape, shape by shape.
std::vector<NamedStroke> MakeStrokes(const std::vector<Shape>& shapes, const Variation& variation, int perVariant,
                                     uint32_t seed);

// The content of a shipped file: its template strokes, written through
// RecognizerData::Add exactly as the authoring tool saves them.
Lumetta::RecognizerData BuildTemplateData(const TemplateSet& set);

// Held-out strokes of a set: TEST_VARIATION, TEST_SEED, `perVariant` each.
std::vector<NamedStroke> MakeTestStrokes(const TemplateSet& set, int perVariant);

struct NameScore {
  int recognised = 0;
  int total = 0;
};

// How many of `strokes` the recognizer names right (upper-case name
// compared, as the games do), per expected name.
std::map<std::string, NameScore> MeasureRecognition(const Lumetta::DollarRecognizer& recognizer,
                                                    const std::vector<NamedStroke>& strokes);

}  // namespace gesturegen

/*
 * Builds the named strokes behind each template set and scores a recognizer on strokes. Template
 * and test strokes both come from MakeStrokes and differ in variation, seed and number per
 * variant. BuildTemplateData packs the template strokes into a RecognizerData, while
 * MeasureRecognition tallies hits per expected name.
 */
#include "TemplateSets.h"

#include <algorithm>
#include <cctype>

namespace gesturegen {

// Takes the defaults of Variation, so changing a default there changes the shipped templates too.
const Variation TEMPLATE_VARIATION{};

const Variation TEST_VARIATION{
    .rotationDegrees = 15,
    .aspect = 1.25f,
    .shear = 0.15f,
    .minSize = 1.0f,
    .maxSize = 7.0f,
    .drift = 0.045f,
    .tremor = 0.007f,
    .cornerRounding = 0.06f,
    .minPoints = 12,
    .maxPoints = 140,
    .unevenSpeed = 0.7f,
    .cornerBraking = 8.0f,
    .startShift = 0.04f,
    .overshoot = 0.1f,
};

std::vector<TemplateSet> ShippedSets() { return {{"recognizer.dat", GestureShapes()}, {"numbers.dat", DigitShapes()}}; }

std::vector<NamedStroke> MakeStrokes(const std::vector<Shape>& shapes, const Variation& variation, int perVariant,
                                     uint32_t seed) {
  // One generator runs through all strokes, so adding a shape or variant, or changing perVariant,
  // alters the strokes that follow it.
  Random random(seed);
  std::vector<NamedStroke> strokes;
  for (const Shape& shape : shapes) {
    for (const ShapeVariant& variant : shape.variants) {
      for (int i = 0; i < perVariant; ++i)
        strokes.push_back({shape.name, SynthesizeStroke(variant, variation, random)});
    }
  }
  return strokes;
}

Lumetta::RecognizerData BuildTemplateData(const TemplateSet& set) {
  Lumetta::RecognizerData data;
  for (const NamedStroke& stroke : MakeStrokes(set.shapes, TEMPLATE_VARIATION, TEMPLATES_PER_VARIANT, TEMPLATE_SEED)) {
    data.Add(stroke.name, stroke.points);
  }
  return data;
}

std::vector<NamedStroke> MakeTestStrokes(const TemplateSet& set, int perVariant) {
  return MakeStrokes(set.shapes, TEST_VARIATION, perVariant, TEST_SEED);
}

std::map<std::string, NameScore> MeasureRecognition(const Lumetta::DollarRecognizer& recognizer,
                                                    const std::vector<NamedStroke>& strokes) {
  std::map<std::string, NameScore> scores;
  for (const NamedStroke& stroke : strokes) {
    const Lumetta::DollarRecognizer::Result result = recognizer.Recognize(stroke.points);
    // No match becomes an empty name, which still counts in total.
    std::string matched = result.Match != nullptr ? result.Match->Name : std::string();
    // Only the matched name is upper-cased; a stroke's own name must already be upper case to
    // score.
    std::transform(matched.begin(), matched.end(), matched.begin(), [](unsigned char c) { return std::toupper(c); });
    // The first stroke of a name creates its entry with both counts at zero.
    NameScore& score = scores[stroke.name];
    score.total += 1;
    score.recognised += matched == stroke.name ? 1 : 0;
  }
  return scores;
}

}  // namespace gesturegen

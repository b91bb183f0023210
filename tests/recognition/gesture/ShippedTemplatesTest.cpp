// The committed template files are exactly what the generator makes, and
// they recognise held-out strokes of every name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TemplateSets.h"
#include "recognition/gesture/RecognizerData.h"

namespace {

using namespace gesturegen;

// A file that cannot be opened reads as empty, so a missing template file shows up as a difference
// in the comparison below.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path Shipped(const std::string& fileName) {
  return std::filesystem::path(DG_SOURCE_DIR) / "content" / fileName;
}

// Compares whole files, so a change to the shapes, the generator or the serializer that alters
// even one byte fails here until the files are written again.
TEST(ShippedTemplates, CommittedFilesAreTheGeneratorsOutput) {
  for (const TemplateSet& set : ShippedSets()) {
    EXPECT_EQ(ReadBytes(Shipped(set.fileName)), Lumetta::SerializeRecognizerData(BuildTemplateData(set)))
        << set.fileName << " differs from the generator's output: run `gesturegen write content`";
  }
}

TEST(ShippedTemplates, EveryNameIsRecognisedOnHeldOutStrokes) {
  for (const TemplateSet& set : ShippedSets()) {
    Lumetta::DollarRecognizer recognizer;
    recognizer.InitData(Lumetta::LoadRecognizerFile(Shipped(set.fileName)).Content);
    std::vector<std::string> names;
    for (const Shape& shape : set.shapes) names.push_back(shape.name);
    // Vector equality also checks the order: the names must come out in the order of the set's
    // shapes.
    EXPECT_EQ(recognizer.EnumerateGestures(), names) << set.fileName;
    for (const auto& [name, score] : MeasureRecognition(recognizer, MakeTestStrokes(set, 50))) {
      // Integer arithmetic rounds the limit down: for a total of 50 it is 4750 / 100 = 47, so
      // three misses still pass.
      EXPECT_GE(score.recognised, score.total * 95 / 100)
          << set.fileName << " " << name << ": " << score.recognised << " of " << score.total;
    }
  }
}

}  // namespace

// gesturegen: makes the shipped gesture template files and measures them.
//
//   gesturegen write DIR     writes DIR/recognizer.dat and DIR/numbers.dat
//   gesturegen measure DIR   recognition rate per name of DIR's files on
//                            held-out strokes (another seed, wider variation)
//
// The output is the same on every run: strokes come from fixed seeds.
#include <cstdio>
#include <filesystem>
#include <string>

#include "TemplateSets.h"
#include "recognition/gesture/RecognizerData.h"

namespace {

using namespace gesturegen;

constexpr int TEST_STROKES_PER_VARIANT = 100;

int Write(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  for (const TemplateSet& set : ShippedSets()) {
    const Lumetta::RecognizerData data = BuildTemplateData(set);
    Lumetta::SaveRecognizerFile(dir / set.fileName, data);
    std::printf("wrote %s\n", (dir / set.fileName).c_str());
  }
  return 0;
}

int Measure(const std::filesystem::path& dir) {
  bool allGood = true;
  for (const TemplateSet& set : ShippedSets()) {
    Lumetta::DollarRecognizer recognizer;
    recognizer.InitData(Lumetta::LoadRecognizerFile(dir / set.fileName).Content);
    std::printf("%s: %zu templates\n", set.fileName.c_str(), recognizer.Library().size());
    for (const auto& [name, score] : MeasureRecognition(recognizer, MakeTestStrokes(set, TEST_STROKES_PER_VARIANT))) {
      const double rate = 100.0 * score.recognised / score.total;
      std::printf("  %-10s %6.1f %%  (%d / %d)\n", name.c_str(), rate, score.recognised, score.total);
      allGood = allGood && rate >= 95.0;
    }
  }
  return allGood ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc == 3 ? argv[1] : "";
  try {
    if (command == "write") return Write(argv[2]);
    if (command == "measure") return Measure(argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gesturegen: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: gesturegen write DIR | gesturegen measure DIR\n");
  return 2;
}

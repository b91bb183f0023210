// Recognition of one stroke against each shipped template file, and loading
// a file (bytes to a filled recognizer, what a game does when its file has
// arrived). Strokes are the held-out test strokes of the generator.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TemplateSets.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/RecognizerData.h"

namespace {

using namespace gesturegen;

const TemplateSet& SetNamed(const std::string& fileName) {
  static const std::vector<TemplateSet> sets = ShippedSets();
  for (const TemplateSet& set : sets) {
    if (set.fileName == fileName) return set;
  }
  std::abort();
}

std::vector<uint8_t> ShippedBytes(const std::string& fileName) {
  std::ifstream in(std::filesystem::path(DG_SOURCE_DIR) / "content" / fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Recognize(benchmark::State& state, const std::string& fileName) {
  Lumetta::DollarRecognizer recognizer;
  recognizer.InitData(Lumetta::DeserializeRecognizerData(ShippedBytes(fileName)).Content);
  const std::vector<NamedStroke> strokes = MakeTestStrokes(SetNamed(fileName), 2);
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(recognizer.Recognize(strokes[next].points));
    next = (next + 1) % strokes.size();
  }
  state.counters["templates"] = static_cast<double>(recognizer.Library().size());
}

void LoadTemplates(benchmark::State& state, const std::string& fileName) {
  const std::vector<uint8_t> bytes = ShippedBytes(fileName);
  for (auto _ : state) {
    Lumetta::DollarRecognizer recognizer;
    recognizer.InitData(Lumetta::DeserializeRecognizerData(bytes).Content);
    benchmark::DoNotOptimize(recognizer.Library().size());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK_CAPTURE(Recognize, recognizer_dat, std::string("recognizer.dat"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Recognize, numbers_dat, std::string("numbers.dat"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadTemplates, recognizer_dat, std::string("recognizer.dat"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadTemplates, numbers_dat, std::string("numbers.dat"))->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

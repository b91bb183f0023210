// Recognition of one stroke against each shipped template file, and loading
// a file (bytes to a filled recognizer, what a game does when its file has
// arrived). Strokes are the held-out test strokes of the generator.
// Recognition is also timed in its two halves, preparing and matching, next
// to a fixed yardstick for comparing runs on a busy machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TemplateSets.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/FastPreparation.h"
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

// Recognize's first half: the fast preparation of the candidate.
void Prepare(benchmark::State& state, const std::string& fileName) {
  const std::vector<NamedStroke> strokes = MakeTestStrokes(SetNamed(fileName), 2);
  Lumetta::FastPreparedStroke prepared;
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Lumetta::PrepareStrokeFast(strokes[next].points, prepared));
    benchmark::DoNotOptimize(prepared.vector.data());
    next = (next + 1) % strokes.size();
  }
}

// Recognize's second half, with the plain path for the strokes the fast one
// leaves to it (their plain preparation included).
void Match(benchmark::State& state, const std::string& fileName) {
  Lumetta::DollarRecognizer recognizer;
  recognizer.InitData(Lumetta::DeserializeRecognizerData(ShippedBytes(fileName)).Content);
  const std::vector<NamedStroke> strokes = MakeTestStrokes(SetNamed(fileName), 2);
  std::vector<Lumetta::FastPreparedStroke> prepared(strokes.size());
  for (size_t i = 0; i < strokes.size(); ++i)
    if (!Lumetta::PrepareStrokeFast(strokes[i].points, prepared[i])) std::abort();
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(recognizer.RecognizePrepared(strokes[next].points, prepared[next]));
    next = (next + 1) % prepared.size();
  }
}

// A fixed amount of work that nothing here changes: a chain of 1000
// dependent float multiplications. On a shared machine, the other cases'
// times are best read as ratios to this one, run at the same time.
void SerialFloatChain(benchmark::State& state) {
  volatile float start = 1.0f;
  for (auto _ : state) {
    float x = start;
    for (int i = 0; i < 1000; ++i) x *= 1.0000001f;
    benchmark::DoNotOptimize(x);
  }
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
// Recognize's two halves: preparing the stroke, matching it with the library.
BENCHMARK_CAPTURE(Prepare, recognizer_dat, std::string("recognizer.dat"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Match, recognizer_dat, std::string("recognizer.dat"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Match, numbers_dat, std::string("numbers.dat"))->Unit(benchmark::kMicrosecond);
BENCHMARK(SerialFloatChain)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadTemplates, recognizer_dat, std::string("recognizer.dat"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadTemplates, numbers_dat, std::string("numbers.dat"))->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

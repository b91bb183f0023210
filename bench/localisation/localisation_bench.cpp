// Reading the shipped language files (what a language switch costs besides
// its font package) and upper-casing a label.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "localisation/LanguageFile.h"
#include "localisation/UpperCase.h"

namespace {

std::string ShippedFile(const std::string& code) {
  // Binary mode keeps the bytes as stored, line endings included; a file that cannot be opened
  // gives an empty string, not an error.
  std::ifstream in(std::string(DG_SOURCE_DIR) + "/content/Localizations/" + code + ".txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_ParseLanguageFile(benchmark::State& state, const std::string& code) {
  const std::string text = ShippedFile(code);
  for (auto _ : state) {
    // A new table for each round keeps one parse from meeting the entries of the last; its
    // construction and destruction are timed too.
    TextTable table;
    ParseLanguageFile(text, table, nullptr);
    benchmark::DoNotOptimize(table);
  }
  // Turns the time into bytes per second, so languages with files of different sizes can be
  // compared.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(BM_ParseLanguageFile, EN, std::string("EN"));
BENCHMARK_CAPTURE(BM_ParseLanguageFile, JA, std::string("JA"));
BENCHMARK_CAPTURE(BM_ParseLanguageFile, AR, std::string("AR"));

void BM_ToUpperCase(benchmark::State& state) {
  // The ß lies outside ASCII, so the label is not plain single-byte text.
  const std::string text = "Hauptstraße und Einstellungen";
  for (auto _ : state) benchmark::DoNotOptimize(ToUpperCase(text, "DE"));
}
BENCHMARK(BM_ToUpperCase);

}  // namespace

BENCHMARK_MAIN();

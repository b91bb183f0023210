// Shaping and laying out 100 lines of Arabic (a long page of the game's
// texts), with the shipped fonts: the full layout, FriBidi's display
// shaping alone, and layout plus atlas quads once the atlas is warm.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/arabic_shaping.h"
#include "engine/text/font_package.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_quads.h"

namespace {

const char* const kSentences[] = {
    "ارسم خطا لتوجيه الكرة إلى السلة",
    "أحسنت! لقد أكملت المستوى",
    "حاول مرة أخرى، يمكنك فعلها",
    "اضغط للعب",
    "شاهد إعلانا للحصول على تلميح",
    "ارسم الأرجل ليتسلق البطل الجبل",
    "المستوى التالي",
    "هل تحب هذه اللعبة؟ قيمنا من فضلك",
};

std::string HundredLines() {
  std::string text;
  for (int i = 0; i < 100; ++i) {
    if (i > 0) text += "\n";
    text += kSentences[i % std::size(kSentences)];
    text += " " + std::to_string(i + 1);
  }
  return text;
}

struct Fixture {
  std::unique_ptr<engine::FontPackage> arabic =
      engine::FontPackage::Load(DG_BINARY_DIR "/content/Fonts/arabic.fontpack");
  std::unique_ptr<engine::FontPackage> latin = engine::FontPackage::Load(DG_BINARY_DIR "/content/Fonts/latin.fontpack");
  // Members initialise in declaration order, so both packages must stay above the chain that looks
  // up their fonts.
  engine::FontChain chain{{arabic->FindFont("NotoSansArabic"), latin->FindFont("NotoSans")}};
  std::string text = HundredLines();
  engine::TextStyle style = [] {
    engine::TextStyle s;
    s.fontSize = 40;
    return s;
  }();
  // 8000 units for 100 lines leaves 80 per line, twice the font size, as long as no sentence
  // wraps.
  engine::Rect box{0, 0, 1080, 8000};
};

Fixture& Shared() {
  // Built on the first call and then shared. Each benchmark calls Shared() before its timed loop,
  // so loading the fonts is not measured.
  static Fixture fixture;
  return fixture;
}

void BM_LayoutArabic100Lines(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::LayoutText(f.text, f.chain, f.style, f.box));
  }
}
BENCHMARK(BM_LayoutArabic100Lines)->Unit(benchmark::kMillisecond);

void BM_ShapeArabicForDisplay100Lines(benchmark::State& state) {
  Fixture& f = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(engine::ShapeArabicForDisplay(f.text));
}
BENCHMARK(BM_ShapeArabicForDisplay100Lines)->Unit(benchmark::kMillisecond);

void BM_LayoutAndQuadsArabic100Lines(benchmark::State& state) {
  Fixture& f = Shared();
  engine::GlyphAtlas atlas;
  // This untimed pass puts the glyphs into the atlas; without it the first iteration would pay for
  // adding them.
  engine::BuildTextQuads(engine::LayoutText(f.text, f.chain, f.style, f.box), atlas);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::BuildTextQuads(engine::LayoutText(f.text, f.chain, f.style, f.box), atlas));
  }
}
BENCHMARK(BM_LayoutAndQuadsArabic100Lines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// CPU textures: formats, read-back of rectangles, scaled copies, PNG files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_io.h"
#include "engine/render/texture_scale.h"

namespace engine {
namespace {

// Pixel (x, y) of the test pattern: every pixel different.
Color32 Pattern(int x, int y) { return {uint8_t(x * 7), uint8_t(y * 5), uint8_t((x + y) * 3), uint8_t(255 - x)}; }

// At the sizes used here, up to 20 × 10, no channel wraps round: red reaches 19 · 7 = 133 and
// green 9 · 5 = 45. A shifted, swapped or flipped copy therefore shows up as a wrong colour.
Texture PatternTexture(int width, int height) {
  Texture t(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) t.SetPixel(x, y, Pattern(x, y));
  return t;
}

// A channel that the format does not keep reads as a fixed value: alpha as 255, and green and blue
// of R8 as 0. This holds for pixels never written as well.
TEST(TextureTest, NarrowFormatsFixTheChannelsTheyDoNotKeep) {
  Texture rgb(2, 2, TextureFormat::RGB8), red(2, 2, TextureFormat::R8);
  rgb.SetPixel(1, 1, {1, 2, 3, 4});
  // CopyFrom converts between formats: Pattern(1, 1) is {7, 5, 6, 254} and reads back from the R8
  // texture as {7, 0, 0, 255}.
  red.CopyFrom(PatternTexture(2, 2));
  EXPECT_EQ(rgb.GetPixel(1, 1), (Color32{1, 2, 3, 255}));
  EXPECT_EQ(rgb.GetPixel(0, 0), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(red.GetPixel(1, 1), (Color32{Pattern(1, 1).r, 0, 0, 255}));
}

// `u` may lie outside 0 … 1; the wrap mode then decides which texel is read.
struct SampleCase {
  const char* name;
  FilterMode filter;
  WrapMode wrap;
  float u;
  float expectedRed;  // 0 … 255
};

// A row of four texels with red 0, 100, 200, 40 (centres at u = 1/8, 3/8, …).
class SampleTest : public testing::TestWithParam<SampleCase> {};

TEST_P(SampleTest, ReadsTheTexelsItsFilterAndWrapSay) {
  const SampleCase& c = GetParam();
  Texture row(4, 1);
  const uint8_t reds[] = {0, 100, 200, 40};
  for (int i = 0; i < 4; ++i) row.SetPixel(i, 0, {reds[i], 0, 0, 255});
  // v = 0.5 is the centre of the only row, so the result depends on u alone. Sample returns
  // channels as 0 … 1, hence the factor 255.
  EXPECT_NEAR(row.Sample({c.u, 0.5f}, c.filter, c.wrap).x * 255, c.expectedRed, 1e-3f);
}

// Texel i has its centre at (i + 0.5) / 4. Bilinear at u = 0.25 is halfway between texels 0 and 1,
// giving 50; at u = 0 with Repeat it is halfway between texels 3 and 0, giving (40 + 0) / 2 = 20.
// Past one, 1.375 wraps to 0.375, the centre of texel 1. For Point, 0.3 · 4 = 1.2 falls in texel
// 1, while 1.7 clamps to the last texel.
INSTANTIATE_TEST_SUITE_P(
    Modes, SampleTest,
    testing::Values(SampleCase{"bilinear_between_centres", FilterMode::Bilinear, WrapMode::Clamp, 0.25f, 50},
                    SampleCase{"bilinear_clamped_left", FilterMode::Bilinear, WrapMode::Clamp, 0.0f, 0},
                    SampleCase{"bilinear_repeat_joins_ends", FilterMode::Bilinear, WrapMode::Repeat, 0.0f, 20},
                    SampleCase{"repeat_past_one", FilterMode::Bilinear, WrapMode::Repeat, 1.375f, 100},
                    SampleCase{"point_nearest", FilterMode::Point, WrapMode::Clamp, 0.3f, 100},
                    SampleCase{"point_clamped_right", FilterMode::Point, WrapMode::Clamp, 1.7f, 40}),
    [](const auto& info) { return info.param.name; });

struct ReadCase {
  const char* name;
  PixelRect rect;
  PixelRect copied;  // expected source pixels copied
};

// Source 20 × 10; destination as large as the requested rectangle.
class ReadPixelsTest : public testing::TestWithParam<ReadCase> {};

// Clipping must not shift the image: a source pixel lands at its offset from the requested corner,
// even if that corner lies outside the source. With the rectangle {-3, -2, 6, 5}, source (0, 0)
// goes to destination (3, 2).
TEST_P(ReadPixelsTest, CopiesTheClippedRectangleInPlace) {
  const ReadCase& c = GetParam();
  const Texture source = PatternTexture(20, 10);
  Texture dest(c.rect.width, c.rect.height);
  // Its alpha of 4 never occurs in the pattern, whose alpha stays at 236 or above here, so any
  // write outside the copied part is noticed.
  const Color32 untouched{1, 2, 3, 4};
  dest.Fill(untouched);

  EXPECT_EQ(ReadPixels(source, c.rect, dest), c.copied);
  for (int y = 0; y < dest.Height(); ++y)
    for (int x = 0; x < dest.Width(); ++x) {
      const int sx = c.rect.x + x, sy = c.rect.y + y;
      const bool inside =
          sx >= c.copied.x && sx < c.copied.x + c.copied.width && sy >= c.copied.y && sy < c.copied.y + c.copied.height;
      EXPECT_EQ(dest.GetPixel(x, y), inside ? Pattern(sx, sy) : untouched) << x << "," << y;
    }
}

// Worked for past_right_and_top: from x = 17 only 20 − 17 = 3 columns remain, and from y = 8 only
// 10 − 8 = 2 rows. A rectangle wholly outside gives a default PixelRect, not an empty one at the
// requested position.
INSTANTIATE_TEST_SUITE_P(Rects, ReadPixelsTest,
                         testing::Values(ReadCase{"inside", {3, 2, 5, 4}, {3, 2, 5, 4}},
                                         ReadCase{"past_left_and_bottom", {-3, -2, 6, 5}, {0, 0, 3, 3}},
                                         ReadCase{"past_right_and_top", {17, 8, 6, 5}, {17, 8, 3, 2}},
                                         ReadCase{"larger_than_source", {-1, -1, 22, 12}, {0, 0, 20, 10}},
                                         ReadCase{"outside", {25, 0, 4, 4}, {}}),
                         [](const auto& info) { return info.param.name; });

// At offset (2, 1) a 4 × 4 destination has room for 2 columns and 3 rows, so the returned source
// rectangle shrinks to 2 × 3. Destination (3, 3) then holds source (1, 2), and (1, 1), left of the
// offset, keeps its initial value.
TEST(ReadPixelsTest, DestinationOffsetAndBoundsClipToo) {
  const Texture source = PatternTexture(8, 8);
  Texture dest(4, 4);
  EXPECT_EQ(ReadPixels(source, {0, 0, 8, 8}, dest, 2, 1), (PixelRect{0, 0, 2, 3}));
  EXPECT_EQ(dest.GetPixel(2, 1), Pattern(0, 0));
  EXPECT_EQ(dest.GetPixel(3, 3), Pattern(1, 2));
  EXPECT_EQ(dest.GetPixel(1, 1), Color32{});
}

// 768 → 64 is a factor of 12: each result pixel is the rounded mean of a
// 12 × 12 block, computed here with integers.
TEST(CopyScaledTest, BoxShrinkAveragesWholeBlocks) {
  // The channels differ in character: red changes at every pixel, green in small steps, and blue
  // is a hard-edged disc whose rim gives blocks of mixed 0 and 255.
  Texture source(768, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 768; ++x)
      source.SetPixel(x, y,
                      {uint8_t((x * 31 + y * 17) % 256), uint8_t((x / 5 + y / 3) % 256),
                       uint8_t(((x - 384) * (x - 384) + (y - 300) * (y - 300)) < 200 * 200 ? 255 : 0), 255});
  Texture dest(64, 64, TextureFormat::RGB8);
  CopyScaled(source, dest, ScaleFilter::Box);
  for (int by = 0; by < 64; ++by)
    for (int bx = 0; bx < 64; ++bx) {
      int sum[3] = {0, 0, 0};
      for (int y = by * 12; y < by * 12 + 12; ++y)
        for (int x = bx * 12; x < bx * 12 + 12; ++x) {
          const Color32 c = source.GetPixel(x, y);
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
        }
      // Adding 72, half of the 144 pixels, makes the integer division round to nearest with halves
      // up: a sum of 216 is a mean of 1.5 and gives 288 / 144 = 2.
      const Color32 expected{uint8_t((sum[0] + 72) / 144), uint8_t((sum[1] + 72) / 144), uint8_t((sum[2] + 72) / 144),
                             255};
      ASSERT_EQ(dest.GetPixel(bx, by), expected) << bx << "," << by;
    }
}

// The lengths of the two lists are the widths of the two textures, so they also set the scale
// factor.
struct ScaleCase {
  const char* name;
  ScaleFilter filter;
  std::vector<uint8_t> source;  // one row of red values
  std::vector<uint8_t> expected;
};

class CopyScaledRowTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(CopyScaledRowTest, WeightsSourcePixelsByFootprint) {
  const ScaleCase& c = GetParam();
  Texture source(int(c.source.size()), 1), dest(int(c.expected.size()), 1);
  for (size_t i = 0; i < c.source.size(); ++i) source.SetPixel(int(i), 0, {c.source[i], 0, 0, 255});
  CopyScaled(source, dest, c.filter);
  for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(dest.GetPixel(int(i), 0).r, c.expected[i]) << i;
}

// Cell 1 of box_three_to_two covers [1.5, 3): (90 · 0.5 + 255) / 1.5 = 200. When a box grows, each
// cell lies inside one source pixel and repeats it. The mean of 0 and 1 is 0.5, which becomes 1.
INSTANTIATE_TEST_SUITE_P(Rows, CopyScaledRowTest,
                         testing::Values(
                             // Cell 0 covers source [0, 1.5): (0·1 + 90·0.5) / 1.5 = 30.
                             ScaleCase{"box_three_to_two", ScaleFilter::Box, {0, 90, 255}, {30, 200}},
                             ScaleCase{"box_grow_repeats", ScaleFilter::Box, {40, 200}, {40, 40, 200, 200}},
                             ScaleCase{"box_half_rounds_up", ScaleFilter::Box, {0, 1}, {1}},
                             // Centres at source x −0.25, 0.25, 0.75, 1.25 (clamped at the ends).
                             ScaleCase{"bilinear_grow", ScaleFilter::Bilinear, {0, 200}, {0, 50, 150, 200}},
                             // Centres at 0.5 and 2.5: halfway between two pixels each.
                             ScaleCase{"bilinear_shrink", ScaleFilter::Bilinear, {0, 100, 200, 250}, {50, 225}}),
                         [](const auto& info) { return info.param.name; });

// Unequal sides expose swapped dimensions, and a row flip made by only one of saving and loading
// would put Pattern(x, 6 − y) at (x, y).
TEST(TexturePngTest, SaveThenLoadKeepsPixelsAndRowOrder) {
  const Texture original = PatternTexture(13, 7);
  const auto path = std::filesystem::temp_directory_path() / "render_texture_roundtrip.png";
  ASSERT_TRUE(SaveTexturePng(original, path.string()));
  const auto loaded = LoadTexture(path.string());
  // Removed before the checks, so a failed one leaves no file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded.has_value());
  ASSERT_EQ(loaded->Width(), 13);
  ASSERT_EQ(loaded->Height(), 7);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 13; ++x) EXPECT_EQ(loaded->GetPixel(x, y), Pattern(x, y));
}

// The deferred loader must also report a missing file at the call itself, not at the first use of
// the pixels.
TEST(TexturePngTest, MissingFileGivesNothingAndNamesThePath) {
  for (auto load : {LoadTexture, LoadTextureDeferred}) {
    std::string logged;
    SetLogSink([&](LogLevel, const std::string& line) { logged += line; });
    EXPECT_FALSE(load("/nonexistent/none.png").has_value());
    // The sink holds a reference to `logged`, so it is replaced before that string goes out of
    // scope.
    SetLogSink({});
    EXPECT_NE(logged.find("/nonexistent/none.png"), std::string::npos) << logged;
  }
}

// A deferred texture knows its size at once and decodes on the first use
// of its pixels, through any accessor, with the content of an eager load.
TEST(TexturePngTest, DeferredLoadDecodesOnFirstUse) {
  const Texture original = PatternTexture(13, 7);
  const auto path = std::filesystem::temp_directory_path() / "render_texture_deferred.png";
  ASSERT_TRUE(SaveTexturePng(original, path.string()));
  // Each entry reads pixel (4, 5) by another route: index 5 · 13 + 4 in the row-by-row array, or
  // the texel centre (4.5 / 13, 5.5 / 7) for Sample.
  const std::vector<std::function<Color32(Texture&)>> firstUses = {
      [](Texture& t) { return t.GetPixel(4, 5); },
      [](Texture& t) { return t.Pixels()[5 * 13 + 4]; },
      [](Texture& t) { return t.MutablePixels()[5 * 13 + 4]; },
      [](Texture& t) {
        return Color32::FromVec4(t.Sample({4.5f / 13, 5.5f / 7}, FilterMode::Point, WrapMode::Clamp));
      },
      [](Texture& t) {
        Texture copy(13, 7);
        copy.CopyFrom(t);
        return copy.GetPixel(4, 5);
      },
  };
  for (size_t i = 0; i < firstUses.size(); ++i) {
    // Loaded anew in each pass, since a texture that has been decoded has no first use left.
    std::optional<Texture> deferred = LoadTextureDeferred(path.string());
    ASSERT_TRUE(deferred.has_value());
    EXPECT_EQ(deferred->Width(), 13);
    EXPECT_EQ(deferred->Height(), 7);
    const uint64_t version = deferred->Version();
    EXPECT_EQ(firstUses[i](*deferred), Pattern(4, 5)) << "first use " << i;
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 13; ++x) {
        ASSERT_EQ(deferred->GetPixel(x, y), Pattern(x, y)) << "first use " << i;
      }
    }
    // Tied to the order of `firstUses`: entries 0 and 1 are GetPixel and Pixels, so a new entry
    // put before them would move this check to other accessors.
    if (i < 2) {
      EXPECT_EQ(deferred->Version(), version) << "decoding is no change";
    }
  }
  // The file has to stay until the last pass, because decoding reads it after the load call has
  // returned.
  std::filesystem::remove(path);
}

// Deleting the file between the load and the first use makes the decode fail. The texture keeps
// its size, 5 · 3 = 15 pixels, all of them Color32{}, and the log names the path.
TEST(TexturePngTest, DeferredImageThatCannotBeDecodedReadsAsTransparent) {
  const auto path = std::filesystem::temp_directory_path() / "render_texture_vanishing.png";
  ASSERT_TRUE(SaveTexturePng(PatternTexture(5, 3), path.string()));
  std::optional<Texture> deferred = LoadTextureDeferred(path.string());
  std::filesystem::remove(path);
  ASSERT_TRUE(deferred.has_value());
  std::string logged;
  SetLogSink([&](LogLevel, const std::string& line) { logged += line; });
  // This first access triggers the decode, so it has to happen while the sink is set.
  ASSERT_EQ(deferred->Pixels().size(), 15u);
  SetLogSink({});
  EXPECT_EQ(deferred->GetPixel(4, 2), Color32{});
  EXPECT_NE(logged.find(path.string()), std::string::npos) << logged;
  // A texture whose decode failed can still be written, and the new content stays.
  deferred->Fill({1, 2, 3, 4});
  EXPECT_EQ(deferred->GetPixel(0, 0), (Color32{1, 2, 3, 4}));
}

}  // namespace
}  // namespace engine

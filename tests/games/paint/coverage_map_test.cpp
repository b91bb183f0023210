// The stencil coverage map: the brush window table, stamps ORed into the
// block words (also past the canvas edges), the running count and the 95 %
// rule.
#include <gtest/gtest.h>

#include <vector>

#include "canvas_fixture.h"
#include "games/paint/BlockMask.h"
#include "games/paint/CoverageMap.h"

namespace {

using Paint::CoverageMap;
using paint_test::MakeTexture;

// An irregular 10 x 12 brush: no symmetry that could hide a swapped axis.
std::shared_ptr<engine::Texture> OddBrush() {
  // The extra term sets corner (9, 0), which the pattern alone leaves empty: 63 % 5 is 3. Red is
  // 200 because a brush pixel counts with any red but 0, unlike a mask pixel, which needs 255.
  return MakeTexture(10, 12, [](int x, int y) { return (x * 7 + y * 3) % 5 < 2 || (x == 9 && y == 0); },
                     {200, 0, 0, 255});
}

bool CanvasBit(const CoverageMap& map, int x, int y) {
  // Blocks run row by row, and so do the bits inside one. On a 40-pixel-wide canvas, pixel (13,
  // 21) is in block 2 * 5 + 1 = 11, at bit 8 * 5 + 5 = 45.
  const uint64_t word = map.canvasMap()[(y / 8) * map.canvasGroupCol() + x / 8];
  return (word >> (8 * (y % 8) + x % 8)) & 1;
}

TEST(CoverageMapBrushWindows, EveryWindowHoldsTheBrushPixelsItCovers) {
  const auto brush = OddBrush();
  const CoverageMap map(*brush, 64, 64);
  // Window (r, c) has its lower-left pixel at brush position (c - 7, r - 7). Index 0 overlaps only
  // the first row or column and the last index only the final one, so the 19 x 17 windows are all
  // the placements that touch this 10 x 12 brush.
  for (int r = 0; r < brush->Height() + 7; ++r) {
    for (int c = 0; c < brush->Width() + 7; ++c) {
      for (int bit = 0; bit < 64; ++bit) {
        const int x = c - 7 + bit % 8, y = r - 7 + bit / 8;
        const bool expected =
            x >= 0 && y >= 0 && x < brush->Width() && y < brush->Height() && brush->GetPixel(x, y).r != 0;
        ASSERT_EQ(bool((map.BrushWindow(r, c) >> bit) & 1), expected) << "r " << r << " c " << c << " bit " << bit;
      }
    }
  }
}

// Stamps anywhere, also across and past every edge: exactly the brush's
// pixels inside the canvas are covered, and the count is their number.
TEST(CoverageMapStamp, CoversExactlyTheBrushPixelsInsideTheCanvas) {
  const auto brush = OddBrush();
  struct Case {
    int x0, y0;
  };
  // The stamps cross single edges and corners. At (-9, -11) only brush pixel (9, 11) lands on the
  // canvas, at (0, 0), while (-10, 10) and (40, 40) miss it entirely and must leave the count at
  // 0.
  for (const Case c : {Case{0, 0}, Case{13, 21}, Case{-4, 30}, Case{35, -7}, Case{-9, -11}, Case{30, 27}, Case{-10, 10},
                       Case{40, 40}}) {
    CoverageMap map(*brush, 40, 32);
    // An all-ones mask leaves no pixel closed, so the count can be compared directly with the
    // number of stamped pixels.
    map.Begin(std::vector<uint64_t>(map.canvasMap().size(), ~uint64_t{0}));
    map.Stamp(c.x0, c.y0);
    int expectedCount = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 40; ++x) {
        const int bx = x - c.x0, by = y - c.y0;
        const bool on =
            bx >= 0 && by >= 0 && bx < brush->Width() && by < brush->Height() && brush->GetPixel(bx, by).r != 0;
        expectedCount += on;
        ASSERT_EQ(CanvasBit(map, x, y), on) << "stamp " << c.x0 << "," << c.y0 << " pixel " << x << "," << y;
      }
    }
    EXPECT_EQ(map.canvasBitCount(), expectedCount) << c.x0 << "," << c.y0;
  }
}

TEST(CoverageMapStamp, StampingTheSamePlaceTwiceKeepsTheCount) {
  const auto brush = OddBrush();
  CoverageMap map(*brush, 64, 64);
  map.Begin(std::vector<uint64_t>(map.canvasMap().size(), ~uint64_t{0}));
  map.Stamp(20, 17);
  const int once = map.canvasBitCount();
  ASSERT_GT(once, 0);
  map.Stamp(20, 17);
  EXPECT_EQ(map.canvasBitCount(), once);
  // One pixel to the right, the irregular pattern reaches pixels the first stamp left empty, so
  // the count has to grow.
  map.Stamp(21, 17);
  EXPECT_GT(map.canvasBitCount(), once);
}

// A 1-pixel brush paints exactly one pixel per stamp, so the share is exact.
TEST(CoverageMapFinish, NinetyFivePercentOfTheOpenAreaFinishesTheRegion) {
  const auto dot = MakeTexture(1, 1, [](int, int) { return true; }, {255, 0, 0, 255});
  const int OPEN = 1000;  // the first 1000 pixels, row by row, of a 64 x 64 canvas
  const auto maskTexture =
      MakeTexture(64, 64, [&](int x, int y) { return y * 64 + x < OPEN; }, {255, 0, 0, 255}, {0, 0, 0, 255});
  const Paint::BlockMask mask = Paint::BuildBlockMask(*maskTexture);
  struct Case {
    int painted;
    bool finished;
  };
  // 949 and 950 lie on either side of 95 % of 1000, and 950 itself already finishes.
  for (const Case c : {Case{0, false}, Case{949, false}, Case{950, true}, Case{1000, true}}) {
    CoverageMap map(*dot, 64, 64);
    map.Begin(mask);
    EXPECT_EQ(map.canvasMaskBitCount(), 64 * 64 - OPEN);
    // Paint outside the region first: it must not count.
    for (int i = OPEN; i < OPEN + 300; ++i) map.Stamp(i % 64, i / 64);
    // Walks the open pixels in the order the mask was filled: i = 949 is pixel (53, 14).
    for (int i = 0; i < c.painted; ++i) map.Stamp(i % 64, i / 64);
    EXPECT_EQ(map.HasFinishedDrawing(), c.finished) << c.painted;
    EXPECT_FLOAT_EQ(map.FilledRatio(), c.painted / float(OPEN)) << c.painted;
  }
}

TEST(CoverageMapFinish, ARegionWithoutPaintablePixelsNeverFinishes) {
  const auto brush = OddBrush();
  CoverageMap map(*brush, 32, 32);
  map.Begin(std::vector<uint64_t>(map.canvasMap().size(), 0));
  EXPECT_FALSE(map.HasFinishedDrawing());
  for (int y = -8; y < 40; y += 2)
    for (int x = -8; x < 40; x += 2) map.Stamp(x, y);
  // Every bit is set here, so comparing the count with the total would not be enough to reject
  // this region. Its share would be 0 of 0, which must read as 0 and unfinished.
  EXPECT_EQ(map.canvasBitCount(), map.canvasBitTotal());
  EXPECT_FALSE(map.HasFinishedDrawing());
  EXPECT_EQ(map.FilledRatio(), 0.0f);
}

TEST(CoverageMapFinish, ANewRegionStartsFromItsOwnMask) {
  const auto brush = OddBrush();
  CoverageMap map(*brush, 32, 32);
  map.Begin(std::vector<uint64_t>(map.canvasMap().size(), ~uint64_t{0}));
  // Stamps 4 pixels apart overlap, so neighbours fill the holes in the brush pattern. Starting at
  // -8 and running past 32 does the same along the edges.
  for (int y = -8; y < 40; y += 4)
    for (int x = -8; x < 40; x += 4) map.Stamp(x, y);
  ASSERT_TRUE(map.HasFinishedDrawing());
  // The same map is reused on purpose: bits and count left from the finished region must not carry
  // over.
  map.Begin(std::vector<uint64_t>(map.canvasMap().size(), ~uint64_t{0}));
  EXPECT_EQ(map.canvasBitCount(), 0);
  EXPECT_FALSE(map.HasFinishedDrawing());
}

TEST(CoverageMapCountBit, CountsEverySetBit) {
  struct Case {
    uint64_t value;
    int bits;
  };
  // The top bit alone and the full word catch a count that stops before bit 63.
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{0x8000000000000000ull, 1}, Case{0xFFull, 8},
                       Case{0xF0F0F0F0F0F0F0F0ull, 32}, Case{~uint64_t{0}, 64}})
    EXPECT_EQ(CoverageMap::CountBit(c.value), c.bits) << std::hex << c.value;
}

}  // namespace

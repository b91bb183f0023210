// Layer masks: red 255 marks a paintable pixel, in the block word layout;
// mask textures must be the canvas's size with sides multiple of 8.
#include <gtest/gtest.h>

#include "canvas_fixture.h"
#include "games/paint/BlockMask.h"

namespace {

using paint_test::MakeTexture;

TEST(BlockMask, SetsTheBitOfEveryPixelWithRed255) {
  // 16 x 8: two blocks side by side. Red 254 is not paintable.
  auto mask = MakeTexture(16, 8, [](int, int) { return false; }, {255, 0, 0, 255}, {0, 0, 0, 255});
  mask->SetPixel(0, 0, {255, 0, 0, 255});     // block 0, bit 0
  mask->SetPixel(7, 7, {255, 0, 0, 255});     // block 0, bit 63
  mask->SetPixel(10, 3, {255, 255, 255, 0});  // block 1, bit 8*3 + 2
  mask->SetPixel(11, 3, {254, 0, 0, 255});    // not paintable
  const Paint::BlockMask words = Paint::BuildBlockMask(*mask);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0], (uint64_t{1} << 0) | (uint64_t{1} << 63));
  EXPECT_EQ(words[1], uint64_t{1} << 26);
}

TEST(BlockMask, RowsOfBlocksCountFromTheBottom) {
  // 8 x 16: the upper block holds the painted top row.
  const auto mask = MakeTexture(8, 16, [](int, int y) { return y == 15; }, {255, 0, 0, 255});
  const Paint::BlockMask words = Paint::BuildBlockMask(*mask);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0], 0u);
  EXPECT_EQ(words[1], 0xFF00000000000000ull);
}

TEST(BlockMask, SizeErrorsNameTheMaskAndTheFix) {
  struct Case {
    int width, height, canvasCol, canvasRow;
    const char* error;  // part of the message, or "" for none
  };
  for (const Case c : {Case{64, 64, 64, 64, ""}, Case{60, 64, 60, 64, "multiples of 8"},
                       Case{64, 64, 128, 128, "128 x 128"}, Case{64, 12, 64, 12, "multiples of 8"}}) {
    auto mask = MakeTexture(c.width, c.height, [](int, int) { return true; });
    mask->name = "Art/Stencil/leaf.png";
    const std::string error = Paint::MaskSizeError(*mask, c.canvasCol, c.canvasRow);
    if (*c.error == 0) {
      EXPECT_EQ(error, "");
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      EXPECT_NE(error.find("leaf.png"), std::string::npos) << error;
    }
  }
}

// A partial block row or column is ignored rather than written past the words.
TEST(BlockMask, PixelsPastTheLastWholeBlockAreLeftOut) {
  const auto mask = MakeTexture(12, 10, [](int, int) { return true; }, {255, 0, 0, 255});
  const Paint::BlockMask words = Paint::BuildBlockMask(*mask);
  ASSERT_EQ(words.size(), 1u);
  EXPECT_EQ(words[0], ~uint64_t{0});
}

}  // namespace

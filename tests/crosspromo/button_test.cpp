// The button's frame sheet animation.
#include <gtest/gtest.h>

#include "crosspromo/CrossPromoData.h"
#include "tests/crosspromo/crosspromo_fixture.h"

namespace {

using Lumetta::SDK::CrossPromoData;
using services_test::CrossPromoTest;

// These tests pin how a picture's size and a campaign's resolution text turn into a grid of cells,
// and how a button plays that grid as an animation. The table calls UpdateCrossPromoImageInfo on
// bare data, while the fixture tests load a campaign, put it on a button and let engine time pass.
// What the button shows is read from its frame number and from the scale and offset vector on its
// own material.
TEST(CrossPromoGrid, CellSizeFromTheResolution) {
  const struct {
    int width, height;
    const char* resolution;
    int cellSize;
    engine::Vec2 grid;
  } cases[] = {{512, 256, "128x128", 128, {4, 2}},    {512, 256, "", 256, {2, 1}},    {512, 256, "64", 64, {8, 4}},
               {512, 256, "abcx9", 256, {2, 1}},      {512, 256, "0x0", 256, {2, 1}}, {512, 256, "-5x5", 256, {2, 1}},
               {64, 64, "128x128", 128, {0.5f, 0.5f}}};
  // The grid is the picture size divided by the cell size: 512 x 256 with 128 gives 4 x 2, and 64
  // x 64 with 128 gives half a cell each way. Empty, non-numeric, zero and negative texts all
  // expect 256.
  for (const auto& c : cases) {
    CrossPromoData data;
    data.texture = std::make_shared<engine::Texture>(c.width, c.height);
    data.response.resolution = c.resolution;
    Lumetta::SDK::UpdateCrossPromoImageInfo(data);
    EXPECT_EQ(data.cellSize, c.cellSize) << c.resolution;
    EXPECT_EQ(data.gridSize, c.grid) << c.resolution;
    EXPECT_EQ(data.textureSize, (engine::Vec2{float(c.width), float(c.height)}));
  }
}

// The shipped campaign: 128-pixel cells on a 512 x 256 picture.
TEST_F(CrossPromoTest, EightFramesAtTwentyPerSecond) {
  ASSERT_TRUE(RunTask(Promo().LoadDefaultData()));
  auto& button = MakeButton();
  button.SetContent(-1);
  ASSERT_EQ(button.Columns(), 4);
  ASSERT_EQ(button.Rows(), 2);
  EXPECT_EQ(TextureST(button), (engine::Vec4{0.25f, 0.5f, 0.0f, 0.5f})) << "frame 0: top-left cell";

  std::vector<int> frames{button.Frame()};
  // At 20 frames per second a frame lasts three of these steps, so looking after every step misses
  // none. Two seconds give 40 changes, with one either way for rounding.
  for (int i = 0; i < 120; ++i) {  // two seconds at 60 frames per second
    RunSeconds(1.0 / 60);
    if (button.Frame() != frames.back()) frames.push_back(button.Frame());
  }
  EXPECT_NEAR(static_cast<double>(frames.size() - 1), 40, 1) << "20 frames per second";
  for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], (frames[i - 1] + 1) % 8) << i;

  // Scale is 1/4 by 1/2. Offsets count from the bottom, so frame 3 ends the top row at (0.75, 0.5)
  // and frame 4 starts the lower one at (0, 0).
  const struct {
    int frame;
    engine::Vec4 st;
  } cells[] = {{3, {0.25f, 0.5f, 0.75f, 0.5f}}, {4, {0.25f, 0.5f, 0.0f, 0.0f}}, {7, {0.25f, 0.5f, 0.75f, 0.0f}}};
  for (const auto& c : cells) {
    while (button.Frame() != c.frame) RunSeconds(1.0 / 60);
    EXPECT_EQ(TextureST(button), c.st) << "frame " << c.frame;
  }
}

TEST_F(CrossPromoTest, PictureSmallerThanACellIsShownWholeAndStill) {
  server_.SetCampaigns({{{"campaignId", "small"},
                         {"name", "Small"},
                         {"bundleId", "com.example.small"},
                         {"appId", ""},
                         {"resolution", "512x512"},
                         {"image", "demo-103.png"}}});
  ASSERT_TRUE(Fetch(gameInfo_));
  Promo().SetIsEnableCP(true);
  auto& button = MakeButton();
  Promo().UpdateButton(button, true);
  ASSERT_EQ(button.Index(), 0);
  EXPECT_EQ(button.Rows() * button.Columns(), 0);
  RunSeconds(1);
  EXPECT_EQ(button.Frame(), 0);
  EXPECT_EQ(TextureST(button), (engine::Vec4{1, 1, 0, 0}));
}

TEST_F(CrossPromoTest, EachButtonAnimatesItsOwnMaterial) {
  ASSERT_TRUE(RunTask(Promo().LoadDefaultData()));
  auto shared = std::make_shared<engine::Material>(std::make_shared<engine::Shader>());
  auto& first = MakeButton(shared);
  auto& second = MakeButton(shared);
  first.SetContent(-1);
  RunSeconds(0.2);
  EXPECT_NE(first.image->material, shared);
  EXPECT_NE(first.image->material, second.image->material);
  // The second button got no content, so a vector still at zero shows that animating the first did
  // not reach it through the material both were given.
  EXPECT_EQ(second.image->material->GetVector(Lumetta::SDK::CrossPromoButton::TEXTURE_ST), (engine::Vec4{0, 0, 0, 0}));
  EXPECT_NE(TextureST(first), (engine::Vec4{0, 0, 0, 0}));
}

}  // namespace

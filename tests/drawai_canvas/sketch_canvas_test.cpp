// The DrawAI canvas: stamp spacing, the crop rectangle, and the classifier
// image of a drawing.
#include <gtest/gtest.h>

#include "games/drawai/SketchCanvas.h"

namespace {

using DrawAI::SketchCanvas;

const engine::Color32 WHITE{255, 255, 255, 255};
const engine::Color32 BLACK{0, 0, 0, 255};

int InkPixels(const engine::Texture& t) {
    int count = 0;
    for (const auto& p : t.Pixels()) count += p != WHITE;
    return count;
}

// Columns of the canvas's middle row that hold ink.
int InkColumns(const engine::Texture& t) {
    int count = 0;
    for (int x = 0; x < t.Width(); ++x) count += t.GetPixel(x, t.Height() / 2) != WHITE;
    return count;
}

TEST(SketchCanvasDraw, TapIsOneDiscAtThePoint) {
    SketchCanvas canvas;
    canvas.Draw({0, 0}, {0, 0});
    const auto& t = canvas.Canvas();
    // One brush disc, 24 canvas pixels wide, on the canvas centre (world origin).
    EXPECT_EQ(t.GetPixel(384, 384), BLACK);
    EXPECT_EQ(t.GetPixel(384 + 11, 384), BLACK);
    EXPECT_EQ(t.GetPixel(384 + 13, 384), WHITE);
    EXPECT_NEAR(InkPixels(t), 3.14159 * 12 * 12, 40);
}

TEST(SketchCanvasDraw, PiecesAreStampedWithoutGaps) {
    // Stamps at most 0.5 world units (16 canvas pixels) apart; the brush is 24 pixels wide.
    for (float length : {0.4f, 1.2f, 6.0f}) {
        SketchCanvas canvas;
        canvas.Draw({0, 0}, {0, 0});
        canvas.Draw({0, 0}, {length, 0});
        EXPECT_NEAR(InkColumns(canvas.Canvas()), length * 32 + 24, 2) << length;
    }
}

TEST(SketchCanvasDraw, ClearImageEmptiesTheCanvas) {
    SketchCanvas canvas;
    canvas.Draw({-3, 0}, {3, 2});
    ASSERT_GT(InkPixels(canvas.Canvas()), 0);
    canvas.ClearImage();
    EXPECT_EQ(InkPixels(canvas.Canvas()), 0);
}

TEST(SketchCanvasRect, SquareAroundTheDrawingWithMargins) {
    struct Case {
        engine::Vec2 lo, hi;
        int screenWidth, screenHeight;
        engine::Rect expected;
    };
    // A 1080 x 1920 screen: k = 0.4 canvas pixels per screen pixel, the screen starts at canvas x = 168.
    const Case cases[] = {
        // 400 x 1000 screen px -> 160 x 400 canvas px: W = 200, H = 420; widened across.
        {{100, 500}, {500, 1500}, 1080, 1920, {168 + 40 - 10 + 100 - 210, 190, 420, 420}},
        // 1000 x 100 -> 400 x 40: W = 440, H = 60; widened up and down.
        {{0, 1000}, {1000, 1100}, 1080, 1920, {158, 390 + 30 - 220, 440, 440}},
        // Near the bottom the widened square stops at row 0.
        {{0, 0}, {1000, 100}, 1080, 1920, {158, 0, 440, 440}},
        // W == H: kept as it is (a 768 x 768 screen, k = 1).
        {{100, 100}, {160, 180}, 768, 768, {90, 90, 100, 100}},
    };
    for (const Case& c : cases) {
        const engine::Rect r = SketchCanvas::GenerateRect(c.lo, c.hi, c.screenWidth, c.screenHeight);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

TEST(SketchCanvasPredict, CropPastTheCanvasReadsAsClassifierBackground) {
    const engine::Color32 background = engine::Color32::FromColor(SketchCanvas::CLASSIFIER_BACKGROUND);
    // A tall line near the screen's right edge: its square crop runs past the canvas's right side,
    // from about output column 48 on.
    const engine::Texture image = DrawAI::RenderDrawing({{{6.5f, -10}, {6.5f, 10}}});
    ASSERT_EQ(image.Width(), 64);
    ASSERT_EQ(image.Height(), 64);
    for (int y = 8; y < 56; ++y) {
        EXPECT_NE(image.GetPixel(31, y), background) << "the line, row " << y;
        EXPECT_EQ(image.GetPixel(20, y), background) << "left of the line, row " << y;
        EXPECT_EQ(image.GetPixel(60, y), background) << "past the canvas, row " << y;
    }
}

TEST(SketchCanvasPredict, NoPointsGiveNoImage) {
    EXPECT_TRUE(DrawAI::RenderDrawing({{}, {}}).IsEmpty());
}

}  // namespace

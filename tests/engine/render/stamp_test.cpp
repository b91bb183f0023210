// Brush stamps into CPU render textures, checked against coverage and
// blending computed here from first principles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/render_texture.h"

namespace engine {
namespace {

constexpr Color32 kBackground{10, 20, 30, 0};

// A hard round brush: opaque white inside a circle of `size` / 2 pixels.
Texture DiscBrush(int size) {
  Texture brush(size, size);
  const float r = size / 2.f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      brush.SetPixel(x, y, dx * dx + dy * dy <= r * r ? Color32{255, 255, 255, 255} : Color32{});
    }
  return brush;
}

// 1 000 points along a wavy stroke across a 256-pixel canvas.
std::vector<Vec2> StrokePoints(float scale) {
  std::vector<Vec2> points;
  for (int i = 0; i < 1000; ++i) {
    const float t = i / 999.f;
    points.push_back({(10 + 220 * t) * scale, (128 + 90 * std::sin(t * 9.f)) * scale});
  }
  return points;
}

void ExpectPixelsEqual(const Texture& actual, const Texture& expected) {
  int mismatches = 0;
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x)
      if (!(actual.GetPixel(x, y) == expected.GetPixel(x, y)) && ++mismatches <= 5)
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") differs";
  EXPECT_EQ(mismatches, 0);
}

// Stamps on whole pixels at the brush's own size copy the brush exactly: an
// opaque brush pixel replaces the canvas with the tint, a clear one leaves
// the canvas untouched.
TEST(StampTest, WholePixelStrokeCopiesBrushExactly) {
  const Texture brush = DiscBrush(16);
  const Color tint{1, 0.5f, 0.25f, 1};
  RenderTexture canvas(256, 256);
  canvas.Fill(kBackground);
  Texture expected(256, 256);
  expected.Fill(kBackground);

  for (Vec2 p : StrokePoints(1)) {
    const int x0 = static_cast<int>(std::round(p.x)) - 8, y0 = static_cast<int>(std::round(p.y)) - 8;
    Stamp(canvas, brush, Rect{float(x0), float(y0), 16, 16}, tint);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (brush.GetPixel(x, y).a == 255 && x0 + x >= 0 && y0 + y >= 0 && x0 + x < 256 && y0 + y < 256)
          expected.SetPixel(x0 + x, y0 + y, Color32{255, 128, 64, 255});
  }
  ExpectPixelsEqual(canvas, expected);
}

// Translucent stamps at fractional positions: a pixel is covered by a stamp
// exactly when its centre lies in [x0, x1) × [y0, y1), and each covering
// stamp blends "over" what is there.
TEST(StampTest, FractionalTranslucentStrokeBlendsOncePerCoveringStamp) {
  Texture brush(4, 4);
  brush.Fill({255, 255, 255, 255});
  const float alpha = 0.25f;
  RenderTexture canvas(128, 128);
  canvas.Fill(kBackground);
  std::vector<Vec4> expected(128 * 128, Vec4(10, 20, 30, 0) / 255.f);
  const Vec3 tint(0.2f, 0.6f, 1.0f);

  for (Vec2 p : StrokePoints(0.5f)) {
    const Rect rect{p.x - 5.3f, p.y - 5.3f, 10.6f, 10.6f};
    Stamp(canvas, brush, rect, Color{tint.x, tint.y, tint.z, alpha});
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        const float cx = x + 0.5f, cy = y + 0.5f;
        if (cx < rect.x || cx >= rect.x + rect.width || cy < rect.y || cy >= rect.y + rect.height) continue;
        Vec4& e = expected[y * 128 + x];
        // The canvas holds bytes between stamps.
        const Vec4 stored = glm::floor(glm::clamp(e, 0.f, 1.f) * 255.f + 0.5f) * (1.f / 255.f);
        e = Vec4(tint * alpha + Vec3(stored) * (1 - alpha), alpha + stored.w * (1 - alpha));
      }
  }
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const Vec4 e = glm::floor(glm::clamp(expected[y * 128 + x], 0.f, 1.f) * 255.f + 0.5f);
      const Color32 a = canvas.GetPixel(x, y);
      ASSERT_EQ(Vec4(a.r, a.g, a.b, a.a), e) << "pixel (" << x << ", " << y << ")";
    }
}

// Square stamps put pixel centres exactly on the quad's diagonal, and
// half-pixel corners put them on its sides: each such pixel still blends
// once, and the covered centres are those in [x0, x1) × [y0, y1).
TEST(StampTest, CentresOnEdgesBlendExactlyOnce) {
  Texture brush(8, 8);
  brush.Fill({255, 255, 255, 255});
  for (const Rect rect : {Rect{2, 2, 8, 8}, Rect{1.5f, 2.5f, 8, 7}}) {
    RenderTexture canvas(12, 12);
    Stamp(canvas, brush, rect, Color{1, 1, 1, 0.5f});
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) {
        const bool inside = x + 0.5f >= rect.x && x + 0.5f < rect.x + rect.width && y + 0.5f >= rect.y &&
                            y + 0.5f < rect.y + rect.height;
        EXPECT_EQ(canvas.GetPixel(x, y).a, inside ? 128 : 0) << x << "," << y << " of " << rect.x;
      }
  }
}

TEST(StampTest, StampPastTheEdgeIsClipped) {
  Texture brush(8, 8);
  brush.Fill({255, 0, 0, 255});
  RenderTexture canvas(16, 16);
  Stamp(canvas, brush, Rect{-4, 12, 8, 8}, Color{}, BlendMode::Opaque);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(canvas.GetPixel(x, y).r, (x < 4 && y >= 12) ? 255 : 0) << x << "," << y;
}

TEST(StampTest, ChangesTheVersion) {
  Texture brush(2, 2);
  RenderTexture canvas(4, 4);
  const uint64_t before = canvas.Version();
  Stamp(canvas, brush, Rect{0, 0, 2, 2});
  EXPECT_GT(canvas.Version(), before);
}

}  // namespace
}  // namespace engine

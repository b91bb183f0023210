// Render preparation and submission for a busy 2D frame (2 000 sprites,
// 50 polylines) on the null and the offscreen GL back ends, and brush
// stamping into a 768 × 768 canvas (10 000 stamps) directly and through a
// canvas camera.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_backend.h"
#include "engine/render/shader_registry.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// The sprites use four textures, so batching has real work to do.
struct BusyFrame {
  Texture textures[4] = {Texture(32, 32), Texture(32, 32), Texture(32, 32), Texture(32, 32)};
  FrameDrawList frame;

  BusyFrame() {
    CameraView camera;
    camera.orthographicSize = 10;
    frame.cameras.push_back(camera);
    for (int i = 0; i < 2000; ++i) {
      SpriteDraw s;
      s.texture = &textures[i % 4];
      s.size = {0.5f, 0.5f};
      s.model = glm::translate(Mat4(1), Vec3(std::sin(i * 0.37f) * 5, std::cos(i * 0.23f) * 9, 0));
      s.sort.sortingOrder = i % 7;
      frame.sprites.push_back(s);
    }
    for (int l = 0; l < 50; ++l) {
      PolylineDraw line;
      for (int p = 0; p < 40; ++p)
        line.positions.push_back({-5 + p * 0.25f, -9 + l * 0.36f + std::sin(p * 0.5f) * 0.2f, 0});
      line.startWidth = 0.05f;
      line.endWidth = 0.15f;
      frame.polylines.push_back(line);
    }
  }
};

void BM_NullRenderBusyFrame(benchmark::State& state) {
  BusyFrame busy;
  auto renderer = CreateNullBackend();
  for (auto _ : state) {
    renderer->Render(busy.frame);
    benchmark::DoNotOptimize(renderer->LastFrame().geometry.indices.data());
  }
}
BENCHMARK(BM_NullRenderBusyFrame)->Unit(benchmark::kMicrosecond);

void BM_GlRenderBusyFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto window = Window::Create();
  auto renderer = window ? CreateGlBackend(*window) : nullptr;
  if (!renderer) {
    state.SkipWithError("no GL 3.3 window");
    return;
  }
  BusyFrame busy;
  for (auto _ : state) {
    renderer->Render(busy.frame);
    window->Present();
  }
}
BENCHMARK(BM_GlRenderBusyFrame)->Unit(benchmark::kMillisecond);

// A soft round 32-pixel brush.
Texture SoftBrush() {
  Texture brush(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
      brush.SetPixel(x, y, {255, 255, 255, uint8_t(255 * std::clamp(1 - d, 0.f, 1.f))});
    }
  return brush;
}

Vec2 StrokePoint(int i) {
  const float t = i / 10000.f;
  return {384 + 300 * std::sin(t * 40), 384 + 300 * std::cos(t * 27)};
}

void BM_Stamp10000Into768(benchmark::State& state) {
  const Texture brush = SoftBrush();
  RenderTexture canvas(768, 768);
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) {
      const Vec2 p = StrokePoint(i);
      Stamp(canvas, brush, Rect{p.x - 16, p.y - 16, 32, 32}, Color{0.2f, 0.3f, 0.9f, 1});
    }
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}
BENCHMARK(BM_Stamp10000Into768)->Unit(benchmark::kMillisecond);

// The same stamps as brush-mesh draws seen by a canvas camera (one world
// unit = 32 pixels), rendered in one frame by the null back end.
void BM_CanvasCamera10000Stamps(benchmark::State& state) {
  auto canvas = std::make_shared<RenderTexture>(768, 768);
  auto brushTexture = std::make_shared<Texture>(SoftBrush());
  Material brush(FindShader("Paint/Brush"));
  brush.SetTexture("_MainTex", brushTexture);
  const Mesh quad = Mesh::Quad();
  FrameDrawList frame;
  CameraView camera;
  camera.orthographicSize = 768 / 32 / 2.f;
  camera.target = canvas;
  camera.clear = ClearMode::DepthOnly;
  frame.cameras.push_back(camera);
  for (int i = 0; i < 10000; ++i) {
    const Vec2 p = (StrokePoint(i) - Vec2(384)) / 32.f;
    frame.meshes.push_back({&quad, &brush, glm::translate(Mat4(1), Vec3(p, 0)), {}});
  }
  auto renderer = CreateNullBackend();
  for (auto _ : state) {
    renderer->Render(frame);
    benchmark::DoNotOptimize(canvas->Pixels().data());
  }
}
BENCHMARK(BM_CanvasCamera10000Stamps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();

// The paint canvases' hot paths, each of which must fit in one 16.7 ms
// frame: 10 000 stencil stamps with coverage counting on a 1024 x 1024
// canvas, and the stamps of one second of path drawing on the parking
// canvas at its 0.001 spacing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader_registry.h"
#include "games/paint/BlockMask.h"
#include "games/paint/ParkingCanvas.h"
#include "games/paint/StencilCanvas.h"

namespace {

engine::Camera* CanvasCamera(int side) {
  auto* go = engine::GameObject::Create("CanvasCamera");
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->backgroundColor = {0, 0, 0, 0};
  camera->targetTexture = std::make_shared<engine::RenderTexture>(side, side);
  return camera;
}

// A hard round brush of `side` pixels on an inactive template.
engine::GameObject* RoundBrush(int side) {
  auto texture = std::make_shared<engine::Texture>(side, side);
  const float r = side * 0.5f;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      texture->SetPixel(x, y, dx * dx + dy * dy <= r * r ? engine::Color32{255, 255, 255, 255} : engine::Color32{});
    }
  auto* go = engine::GameObject::Create("Brush");
  go->layer = 12;
  go->AddComponent<engine::MeshFilter>()->sharedMesh = std::make_shared<engine::Mesh>(engine::Mesh::Quad());
  auto material = std::make_shared<engine::Material>(engine::FindShader("Paint/Brush"));
  material->SetTexture("_MainTex", texture);
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
  go->SetActive(false);
  return go;
}

void BM_StencilStamps10000On1024(benchmark::State& state) {
  engine::Engine engine;
  Paint::StencilCanvasParts parts;
  parts.canvasCamera = CanvasCamera(1024);
  parts.brushObject = RoundBrush(32);
  Paint::StencilCanvas canvas(parts);
  // The region: the canvas's left half.
  engine::Texture maskTexture(1024, 1024);
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 512; ++x) maskTexture.SetPixel(x, y, {255, 0, 0, 255});
  const Paint::BlockMask mask = Paint::BuildBlockMask(maskTexture);
  // Stamps spread over the whole canvas along a winding stroke.
  std::vector<engine::Vec2> points;
  const float half = canvas.canvasSize() / 2;
  for (int i = 0; i < 10000; ++i)
    points.push_back({std::sin(i * 0.013f) * half * 0.95f, std::cos(i * 0.0071f) * half * 0.95f});
  for (auto _ : state) {
    canvas.BeginDraw({1, 0, 0, 1}, nullptr, mask);
    for (const engine::Vec2& p : points) canvas.DrawMesh(p);
    benchmark::DoNotOptimize(canvas.HasFinishedDrawing());
    canvas.EndDraw();
  }
}
BENCHMARK(BM_StencilStamps10000On1024)->Unit(benchmark::kMillisecond);

// One second at 60 frames of a finger crossing 10 world units of ground
// (a whole CarPath level's width) in a winding path: 10 000 stamps at the
// 0.001 spacing.
void BM_ParkingPathOneSecond(benchmark::State& state) {
  engine::Engine engine;
  Paint::ParkingCanvasParts parts;
  parts.canvasCamera = CanvasCamera(512);
  parts.brushObject = RoundBrush(16);
  Paint::ParkingCanvas canvas(parts);
  std::vector<engine::Vec3> points;
  for (int frame = 0; frame <= 60; ++frame) {
    const float x = -5 + frame / 6.0f;
    points.push_back({x, 0, std::sin(x) * 0.2f});
  }
  for (auto _ : state) {
    canvas.BeginGame();
    canvas.SetPathColor({0, 0, 1, 1});
    for (size_t i = 1; i < points.size(); ++i) canvas.Draw(points[i - 1], points[i]);
  }
}
BENCHMARK(BM_ParkingPathOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

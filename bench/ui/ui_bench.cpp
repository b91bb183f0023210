// Costs of the UI event system: what a held finger pays every frame, a
// ray cast through a screen of nested elements, most of which take no touch.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {

// Panels `depth` deep, `fanOut` children each, every element an image;
// only the leaves take touches, and none lies under the finger.
void AddPanels(Transform& parent, int depth, int fanOut) {
  if (depth == 0) return;
  for (int i = 0; i < fanOut; ++i) {
    GameObject* go = GameObject::Create("Panel");
    go->transform().SetParent(&parent, false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {-20, -20};
    go->AddComponent<Image>()->raycastTarget = depth == 1;
    go->transform().SetLocalScale({depth == 1 ? 0.f : 1.f, 1, 1});
    AddPanels(go->transform(), depth - 1, fanOut);
  }
}

void BM_RaycastUIThrough340Elements(benchmark::State& state) {
  Engine engine;
  Input::Get().SetScreenSize(720, 1280);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>();
  AddPanels(canvas->transform(), 4, 4);
  engine.Frame();
  EventSystem& events = EventSystem::Get();
  for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({360, 640}));
  state.counters["elements"] = 4 + 16 + 64 + 256;
}
BENCHMARK(BM_RaycastUIThrough340Elements)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

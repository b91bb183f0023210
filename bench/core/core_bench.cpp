// Costs of the engine core: per-frame hooks, tasks, scene loading, memory.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "engine/core/engine.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_manager.h"

using namespace engine;

namespace {

// Gives each object a small real job per frame: with speed 1, x grows by the frame's delta time in
// seconds.
class Mover : public Component {
 public:
  float speed = 1;
  void Update() override {
    transform().SetLocalPosition(transform().localPosition() + Vec3(speed * Time::deltaTime(), 0, 0));
  }
};

// The name must match the "type" string in ThousandObjectScene, and the field name its "speed"
// key, since the scene text refers to the component only by these strings.
void RegisterBenchTypes() { RegisterComponent<Mover>("Bench.Mover").Field("speed", &Mover::speed); }

// Heap bytes in use: unlike the resident set it does not depend on what
// earlier runs freed, so repetitions agree.
double HeapBytesInUse() { return static_cast<double>(mallinfo2().uordblks); }

void BM_FrameWith10000UpdatingObjects(benchmark::State& state) {
  Engine engine;
  RegisterBenchTypes();
  // Read after the engine and the type registration exist, so their own allocations stay out of
  // the per-object figure.
  const double before = HeapBytesInUse();
  for (int i = 0; i < 10000; ++i) GameObject::Create("o")->AddComponent<Mover>();
  // One untimed frame before the second heap reading, so whatever the first frame allocates counts
  // towards the objects and not towards the timed loop.
  engine.Frame();
  const double after = HeapBytesInUse();
  for (auto _ : state) engine.Frame();
  state.counters["objects"] = 10000;
  state.counters["heap_bytes_per_object"] = (after - before) / 10000;
}
BENCHMARK(BM_FrameWith10000UpdatingObjects)->Unit(benchmark::kMicrosecond);

// Never finishes, so each task is resumed and suspended again frame after frame and the load stays
// constant during the timing.
Task WaitFrames() {
  for (;;) co_await NextFrame();
}

void BM_FrameWith10000Tasks(benchmark::State& state) {
  Engine engine;
  Component* host = GameObject::Create("host")->AddComponent<Mover>();
  for (int i = 0; i < 10000; ++i) host->StartTask(WaitFrames());
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.counters["tasks"] = static_cast<double>(engine.tasks().Count());
}
BENCHMARK(BM_FrameWith10000Tasks)->Unit(benchmark::kMicrosecond);

// The number only makes each instantiation a distinct type, so that the lookup has several
// different components to tell apart.
template <int N>
class Part : public Component {};
class Absent : public Component {};

// GetComponent on an object of eight components, for the last one and for
// a type it does not have: what per-frame lookups cost.
void BM_GetComponentAmongEight(benchmark::State& state) {
  Engine engine;
  GameObject* go = GameObject::Create("o");
  go->AddComponent<Part<1>>();
  go->AddComponent<Part<2>>();
  go->AddComponent<Part<3>>();
  go->AddComponent<Part<4>>();
  go->AddComponent<Part<5>>();
  go->AddComponent<Part<6>>();
  go->AddComponent<Mover>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(go->GetComponent<Mover>());
    benchmark::DoNotOptimize(go->GetComponent<Absent>());
  }
}
BENCHMARK(BM_GetComponentAmongEight)->Unit(benchmark::kNanosecond);

// Builds 100 roots with 9 children each: 100 + 900 = 1000 objects. Only the children carry a
// Mover, with speeds 0 to 8.
nlohmann::json ThousandObjectScene() {
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < 100; ++i) {
    nlohmann::json children = nlohmann::json::array();
    for (int j = 0; j < 9; ++j)
      children.push_back({{"name", "c" + std::to_string(j)},
                          {"position", {j, 0, 0}},
                          {"components", {{{"type", "Bench.Mover"}, {"speed", j}}}}});
    objects.push_back({{"name", "r" + std::to_string(i)}, {"children", children}});
  }
  return {{"objects", objects}};
}

void BM_Load1000ObjectScene(benchmark::State& state) {
  Engine engine;
  RegisterBenchTypes();
  // Serialized once outside the loop, so an iteration times parsing the text and building the
  // objects, not producing the JSON.
  const std::string text = ThousandObjectScene().dump();
  for (auto _ : state) {
    ParsedFile file = ParseSceneText(text, "bench.json");
    Scene* scene = engine.CreateScene("bench");
    BuildResult built = BuildObjects(file.root["objects"], file.path, scene, nullptr);
    benchmark::DoNotOptimize(built.roots.size());
    // Closing the scene is left out of the time but done in every iteration, so that loaded scenes
    // do not pile up.
    state.PauseTiming();
    engine.CloseScene(scene);
    state.ResumeTiming();
  }
  state.counters["objects"] = 1000;
}
BENCHMARK(BM_Load1000ObjectScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

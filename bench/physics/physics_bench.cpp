// One physics step of each world, averaged over a drop-and-pile: bodies
// fall onto the terrain and collide for 300 steps, then the scene is built
// again (untimed), so that sleeping piles do not flatter the numbers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/engine.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics_world.h"
#include "engine/physics3d/rigidbody.h"

using namespace engine;

namespace {

// At 0.02 s a step, one drop covers 6 simulated seconds.
constexpr int kStepsPerDrop = 300;
constexpr float kStep = 0.02f;

GameObject* Make(const char* name, Vec3 position, Transform* parent = nullptr) {
  // The parent is attached before the position is set, so `position` is relative to the parent, or
  // to the world when there is none.
  GameObject* go = GameObject::Create(name);
  if (parent) go->transform().SetParent(parent, false);
  go->transform().SetLocalPosition(position);
  return go;
}

// 200 bodies (discs and boxes) over 50 drawn lines of 20 points in a walled pit.
void Build2D() {
  for (int line = 0; line < 50; ++line) {
    auto* edge = Make("Line", {0, 0, 0})->AddComponent<EdgeCollider2D>();
    edge->points.clear();
    const float x0 = -20 + (line % 10) * 4.0f, y0 = -10 + (line / 10) * 4.0f;
    for (int i = 0; i < 20; ++i) edge->points.push_back({x0 + i * 0.18f, y0 + 0.4f * std::sin(i * 0.5f + line)});
  }
  Make("Floor", {0, -14, 0})->AddComponent<BoxCollider2D>()->size = {50, 1};
  for (float x : {-22.0f, 22.0f}) Make("Wall", {x, 0, 0})->AddComponent<BoxCollider2D>()->size = {1, 40};
  for (int i = 0; i < 200; ++i) {
    // Ten rows of 20 above the lines: body 45 starts at x = -19 + 5 * 2 = -9, y = 12 + 2 * 1.5 =
    // 15. The columns run from -19 to 19, between the walls' inner faces at ±21.5.
    GameObject* go = Make("Body", {-19 + (i % 20) * 2.0f, 12 + (i / 20) * 1.5f, 0});
    go->AddComponent<Rigidbody2D>();
    if (i % 2) go->AddComponent<CircleCollider2D>()->radius = 0.3f;
    else go->AddComponent<BoxCollider2D>()->size = {0.5f, 0.4f};
  }
}

// A 71 × 71-cell height field: 10 082 triangles.
std::shared_ptr<Mesh> Terrain() {
  constexpr int kCells = 71;
  constexpr float kSize = 40;
  std::vector<Vec3> vertices;
  // The bounds are inclusive because 71 cells need 72 vertices a side; x and z then run from -20
  // to 20.
  for (int j = 0; j <= kCells; ++j)
    for (int i = 0; i <= kCells; ++i) {
      const float x = (i / float(kCells) - 0.5f) * kSize, z = (j / float(kCells) - 0.5f) * kSize;
      vertices.push_back({x, 0.6f * std::sin(x * 0.4f) * std::cos(z * 0.3f), z});
    }
  std::vector<uint32_t> triangles;
  for (int j = 0; j < kCells; ++j)
    for (int i = 0; i < kCells; ++i) {
      // Vertices lie row by row, 72 to a row: cell i = 2, j = 1 has a = 74, b = 75, c = 146, d =
      // 147. Both triangles are wound the same way, with the cross product of their edges pointing
      // to +y; swapping two indices would turn one over.
      const uint32_t a = j * (kCells + 1) + i, b = a + 1, c = a + kCells + 1, d = c + 1;
      triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

// 20 compound bodies (two crossed capsules on child objects, as drawn legs) on the terrain.
void Build3D(const std::shared_ptr<Mesh>& terrain) {
  Make("Terrain", {0, 0, 0})->AddComponent<MeshCollider>()->sharedMesh = terrain;
  for (int i = 0; i < 20; ++i) {
    // Five across and four deep, each row higher than the last: hub 7 starts at x = 0, y = 4.5, z
    // = -2.
    GameObject* hub = Make("Hub", {-8 + (i % 5) * 4.0f, 3 + (i / 5) * 1.5f, -6 + (i / 5) * 4.0f});
    hub->AddComponent<Rigidbody>()->AddTorque({0, 0, -6}, ForceMode::VelocityChange);
    for (float angle : {45.0f, -45.0f}) {
      // Both legs sit at the hub's origin, so turning them by 45 and -45 degrees makes them cross
      // at right angles in the middle.
      GameObject* leg = Make("Leg", {0, 0, 0}, &hub->transform());
      leg->transform().SetLocalEulerAngles({0, 0, angle});
      auto* capsule = leg->AddComponent<CapsuleCollider>();
      capsule->direction = 0;
      capsule->height = 2;
      capsule->radius = 0.15f;
    }
  }
}

template <class World, class BuildScene>
void StepDrops(benchmark::State& state, BuildScene build) {
  EngineSettings settings;
  settings.fixedDeltaTime = kStep;
  std::optional<Engine> engine;
  World* world = nullptr;
  // Starts at the limit so that the first iteration builds a scene; `world` is null until then.
  int steps = kStepsPerDrop;
  for (auto _ : state) {
    if (steps == kStepsPerDrop) {
      state.PauseTiming();
      engine.reset();
      // The old engine is gone before this one is constructed, so two never exist at once. `world`
      // pointed into the old one and must be fetched again, and build() comes after both because
      // it adds its objects without being handed an engine.
      engine.emplace(settings);
      world = engine->AddSystem(std::make_unique<World>());
      build();
      steps = 0;
      state.ResumeTiming();
    }
    // Steps the world directly instead of running an engine frame, which keeps other systems' work
    // out of the timing.
    world->Step(kStep);
    ++steps;
  }
}

void BM_Step2D_200Bodies_50Lines(benchmark::State& state) { StepDrops<PhysicsWorld2D>(state, Build2D); }

void BM_Step3D_20Compounds_10kTriangles(benchmark::State& state) {
  // Built once and shared by every rebuilt scene; the lambda's reference stays valid because
  // StepDrops returns before `terrain` goes out of scope.
  const std::shared_ptr<Mesh> terrain = Terrain();
  StepDrops<PhysicsWorld>(state, [&] { Build3D(terrain); });
}

}  // namespace

// 3000 iterations make exactly ten drops of 300 steps, so falling and piled-up phases weigh the
// same in each repetition; a count that is not a multiple of 300 would favour the early steps.
BENCHMARK(BM_Step2D_200Bodies_50Lines)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5);
BENCHMARK(BM_Step3D_20Compounds_10kTriangles)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(5);

BENCHMARK_MAIN();

/*
 * Builds the scene objects and pixel helpers shared by the paint tests. A predicate becomes a
 * brush or mask texture, a brush texture goes into a template object, and a camera gets its own
 * render texture. Tests then read the result back by counting pixels of that texture.
 */
#include "canvas_fixture.h"

#include "engine/render/mesh.h"
#include "engine/render/render_types.h"
#include "engine/render/shader_registry.h"

namespace paint_test {

CanvasScene::CanvasScene() {
  // The static's initializer runs once per process, so further scenes skip the registration. The
  // comma expression only gives the call a value to store.
  static const bool registered = (engine::RegisterRenderTypes(), true);
  (void)registered;
}

engine::Camera* CanvasScene::CanvasCamera(int width, int height, float orthographicSize) {
  auto* go = engine::GameObject::Create("CanvasCamera");
  // Moves back along z only; x and y stay 0, which keeps the world origin at the centre of the
  // target texture.
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = orthographicSize;
  camera->backgroundColor = {0, 0, 0, 0};
  camera->targetTexture = std::make_shared<engine::RenderTexture>(width, height);
  return camera;
}

engine::GameObject* CanvasScene::BrushTemplate(std::shared_ptr<engine::Texture> brush) {
  auto* go = engine::GameObject::Create("Brush");
  go->layer = BRUSH_LAYER;
  go->AddComponent<engine::MeshFilter>()->sharedMesh = std::make_shared<engine::Mesh>(engine::Mesh::Quad());
  auto material = std::make_shared<engine::Material>(engine::FindShader("Paint/Brush"));
  material->SetTexture("_MainTex", std::move(brush));
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
  go->SetActive(false);
  return go;
}

engine::MeshRenderer* CanvasScene::Surface(const char* shader, float side) {
  auto* go = engine::GameObject::Create("Surface");
  go->AddComponent<engine::MeshFilter>()->sharedMesh = std::make_shared<engine::Mesh>(engine::Mesh::Quad(side, side));
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  renderer->sharedMaterial = std::make_shared<engine::Material>(engine::FindShader(shader));
  return renderer;
}

std::shared_ptr<engine::Texture> MakeTexture(int width, int height, const std::function<bool(int, int)>& inside,
                                             engine::Color32 on, engine::Color32 off) {
  auto t = std::make_shared<engine::Texture>(width, height);
  // Point filtering keeps texels unblended when sampled, which the tests' exact pixel counts and
  // colours rely on.
  t->filter = engine::FilterMode::Point;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) t->SetPixel(x, y, inside(x, y) ? on : off);
  return t;
}

int CountPixels(const engine::Texture& t, const std::function<bool(int, int, engine::Color32)>& pred) {
  int count = 0;
  // Each pixel adds the predicate's bool, 0 or 1.
  for (int y = 0; y < t.Height(); ++y)
    for (int x = 0; x < t.Width(); ++x) count += pred(x, y, t.GetPixel(x, y));
  return count;
}

}  // namespace paint_test

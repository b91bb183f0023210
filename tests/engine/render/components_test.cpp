// The render components in a running engine: cameras and renderers found
// by the render system each frame, immediate draws, per-object materials,
// line renderers; and render assets read from a package folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/data_paths.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_assets.h"
#include "engine/render/render_system.h"
#include "engine/render/render_types.h"
#include "engine/render/shader_registry.h"
#include "engine/setup/engine_systems.h"

namespace engine {
namespace {

constexpr int kBrushLayer = 8;
constexpr Color32 kWhite{255, 255, 255, 255};

// A 32-pixel canvas camera of half height 2 (8 pixels per unit) looking at
// the brush layer, with paint kept between frames.
class ComponentsTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterRenderTypes();
    GameObject* cameraObject = GameObject::Create("CanvasCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 2;
    camera->targetTexture = canvas;
    camera->clearFlags = ClearMode::DepthOnly;
    // The mask has one bit per layer: bit 8 admits the brush layer, and an object on layer 0 is
    // left out.
    camera->cullingMask = 1 << kBrushLayer;
  }

  // Quads made here share one mesh and the material `white`, so a change to `white` would show on
  // each of them until a renderer gets its own copy through material(). A unit quad is 8 pixels
  // wide: at x −1 its centre is 16 − 8 = 8 and it covers pixels 4 to 11.
  MeshRenderer* AddQuad(const char* name, Vec3 position, int layer) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform().SetPosition(position);
    go->AddComponent<MeshFilter>()->sharedMesh = quad;
    MeshRenderer* r = go->AddComponent<MeshRenderer>();
    r->sharedMaterial = white;
    return r;
  }

  EngineWithSystems engine;
  std::shared_ptr<RenderTexture> canvas = std::make_shared<RenderTexture>(32, 32);
  std::shared_ptr<Mesh> quad = std::make_shared<Mesh>(Mesh::Quad());
  std::shared_ptr<Material> white = std::make_shared<Material>(FindShader("Unlit/Color"));
  // Borrowed pointer to the component added in SetUp; the fixture does not delete it.
  Camera* camera = nullptr;
};

TEST_F(ComponentsTest, CamerasDrawTheRenderersOnTheirLayers) {
  AddQuad("Seen", {-1, 0, 0}, kBrushLayer);
  AddQuad("Hidden", {1, 0, 0}, 0);
  engine.Frame();
  EXPECT_EQ(canvas->GetPixel(8, 16), kWhite);      // world x −1 is pixel 8
  EXPECT_EQ(canvas->GetPixel(24, 16), Color32{});  // the layer-0 quad is culled
}

TEST_F(ComponentsTest, ImmediateDrawsLastOneFrame) {
  Material red(FindShader("Unlit/Color"));
  red.SetColor("_Color", {1, 0, 0, 1});
  RenderSystem::Get().DrawMesh(*quad, Mat4(1), red, kBrushLayer);
  red.SetColor("_Color", {0, 0, 1, 1});  // after the call: does not change the stamp
  engine.Frame();
  EXPECT_EQ(canvas->GetPixel(16, 16), (Color32{255, 0, 0, 255}));
  // Until now the camera kept earlier paint, so the red stamp would stay visible even if nothing
  // drew it again. Clearing the colour removes the old paint, and an empty pixel then proves that
  // the draw was not repeated.
  camera->clearFlags = ClearMode::SolidColor;
  camera->backgroundColor = {0, 0, 0, 0};
  engine.Frame();
  EXPECT_EQ(canvas->GetPixel(16, 16), Color32{});
}

TEST_F(ComponentsTest, OwnMaterialIsACopyMadeOnce) {
  MeshRenderer* a = AddQuad("A", {-1, 0, 0}, kBrushLayer);
  MeshRenderer* b = AddQuad("B", {1, 0, 0}, kBrushLayer);
  // The first call to material() copies the shared material for this renderer, and later calls
  // return the same copy. Painting it green therefore leaves `white` and the second quad as they
  // were.
  Material* own = a->material();
  EXPECT_EQ(a->material(), own);
  own->SetColor("_Color", {0, 1, 0, 1});
  EXPECT_EQ(white->GetColor("_Color"), (Color{1, 1, 1, 1}));
  engine.Frame();
  EXPECT_EQ(canvas->GetPixel(8, 16), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(canvas->GetPixel(24, 16), kWhite);
  EXPECT_EQ(b->sharedMaterial, white);
}

TEST_F(ComponentsTest, DisabledRenderersAndCamerasDrawNothing) {
  MeshRenderer* r = AddQuad("Seen", {0, 0, 0}, kBrushLayer);
  r->SetEnabled(false);
  engine.Frame();
  EXPECT_EQ(canvas->GetPixel(16, 16), Color32{});
  // Enabled again so that only the disabled camera can explain the empty pixel after the second
  // frame. The first frame must leave no paint either, because this camera does not clear colour.
  r->SetEnabled(true);
  camera->SetEnabled(false);
  engine.Frame();
  EXPECT_EQ(canvas->GetPixel(16, 16), Color32{});
}

// The camera's own x and y map to the middle of the 32-pixel target, (16, 16), and z is the
// distance in front of it: 0 − (−10) = 10. Going back, screen (0, 32) is 16 pixels, or 2 units,
// left of and above the middle, which gives world (3 − 2, 1 + 2) = (1, 3).
TEST_F(ComponentsTest, CameraConvertsThroughItsTransform) {
  camera->transform().SetPosition({3, 1, -10});
  const Vec3 s = camera->WorldToScreenPoint({3, 1, 0});
  EXPECT_FLOAT_EQ(s.x, 16);
  EXPECT_FLOAT_EQ(s.y, 16);
  EXPECT_FLOAT_EQ(s.z, 10);
  const Vec3 w = camera->ScreenToWorldPoint({0, 32, 10});
  EXPECT_NEAR(w.x, 1, 1e-4f);
  EXPECT_NEAR(w.y, 3, 1e-4f);
}

TEST_F(ComponentsTest, LineRendererDrawsInLocalSpaceAndBakesWithoutTransform) {
  GameObject* go = GameObject::Create("Line");
  go->layer = kBrushLayer;
  go->transform().SetPosition({0, 1, 0});
  LineRenderer* line = go->AddComponent<LineRenderer>();
  // The points are now relative to the object, so local y 0 is drawn at world y 1. A width of 0.5
  // is 4 pixels around row 24, well away from row 16.
  line->useWorldSpace = false;
  line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
  line->startWidth = line->endWidth = 0.5f;
  engine.Frame();
  EXPECT_EQ(canvas->GetPixel(16, 24), kWhite);  // world y 1 is pixel row 24
  EXPECT_EQ(canvas->GetPixel(16, 16), Color32{});

  Mesh baked;
  line->BakeMesh(baked);
  // Two vertices for each of the two points. The centre stays at y 0, not 1, because baking leaves
  // out the object's position.
  EXPECT_EQ(baked.VertexCount(), 4u);
  EXPECT_FLOAT_EQ(baked.GetBounds().center.y, 0);
}

class RenderAssetsTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root_);
    SetPackageDataPath(root_);
    // Drops assets cached by an earlier test in this process, so that a name is read from the file
    // this test writes.
    ClearAssetCache();
    RegisterRenderAssetLoaders();
    // Collects messages of every level, so an empty log_ means that nothing at all was reported.
    SetLogSink([this](LogLevel, const std::string& line) { log_ += line + "\n"; });
  }
  // The sink holds `this`, so it is removed before the fixture is destroyed. Clearing the cache
  // keeps assets read from this folder from outliving it.
  void TearDown() override {
    SetLogSink({});
    ClearAssetCache();
    std::filesystem::remove_all(root_);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before a test
  // loads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }

  // One folder per process: ctest runs the cases of this fixture side by side.
  std::filesystem::path root_ =
      std::filesystem::temp_directory_path() / ("render_assets_test_" + std::to_string(::getpid()));
  std::string log_;
};

// The material refers to its texture by package path, and loading that path again must give the
// same object, not an equal one: what a camera draws into it is then what the material shows.
TEST_F(RenderAssetsTest, MaterialFileSetsShaderValuesKeywordsAndSharedRenderTexture) {
  Write("canvas.rendertexture", R"({"width": 64, "height": 32, "format": "R8"})");
  Write("display.material", R"({"shader": "Paint/Display", "renderQueue": 3001, "keywords": ["HAS_MASK"],
    "properties": {"_Alpha": 0.5, "_PaintColor": "#FF8000", "_Cutoff": [0.25], "_MainTex": "canvas.rendertexture"}})");
  auto m = LoadAsset<Material>("display.material");
  ASSERT_TRUE(m) << log_;
  EXPECT_EQ(m->GetShader().name, "Paint/Display");
  EXPECT_EQ(m->GetRenderQueue(), 3001);
  EXPECT_TRUE(m->IsKeywordEnabled("HAS_MASK"));
  EXPECT_EQ(m->GetFloat("_Alpha"), 0.5f);
  // FF is 255/255 = 1 and 80 is 128/255; with no alpha digits, alpha is 1.
  EXPECT_EQ(m->GetVector("_PaintColor"), Vec4(1, 128 / 255.f, 0, 1));
  // A one-element array is accepted for a single number.
  EXPECT_EQ(m->GetFloat("_Cutoff"), 0.25f);
  auto canvas = LoadAsset<RenderTexture>("canvas.rendertexture");
  ASSERT_TRUE(canvas);
  EXPECT_EQ(m->GetTexture("_MainTex"), canvas);  // the one a camera would target
  EXPECT_EQ(canvas->Format(), TextureFormat::R8);
  EXPECT_TRUE(log_.empty()) << log_;
}

// One broken file and what its report must say. `name` also becomes part of the test's name, so it
// must be unique and use only letters, digits and underscores.
struct BadAsset {
  const char* name;
  const char* file;
  const char* text;
  const char* mentions;  // what the message must name besides the file
};

class BadRenderAssetTest : public RenderAssetsTest, public testing::WithParamInterface<BadAsset> {};

// The result depends on the kind of asset: a broken material still loads with whatever could be
// read, while a broken mesh or render texture gives null. In each case the log must name the file
// and the part at fault.
TEST_P(BadRenderAssetTest, IsReportedWithFileAndFieldAndGivesTheSafeDefault) {
  const BadAsset& c = GetParam();
  Write(c.file, c.text);
  const std::string file = c.file;
  if (file.ends_with(".material")) {
    auto m = LoadAsset<Material>(file);
    ASSERT_TRUE(m);  // a material with the fields that could be read
    // Only the unknown shader falls back to Unlit/Color. The other material rows name
    // Unlit/Texture, which they keep although one of their properties is bad.
    EXPECT_EQ(m->GetShader().name, std::string(c.name) == "unknown_shader" ? "Unlit/Color" : "Unlit/Texture");
  } else if (file.ends_with(".mesh")) {
    EXPECT_FALSE(LoadAsset<Mesh>(file));
  } else {
    EXPECT_FALSE(LoadAsset<RenderTexture>(file));
  }
  EXPECT_NE(log_.find(c.file), std::string::npos) << log_;
  EXPECT_NE(log_.find(c.mentions), std::string::npos) << log_;
}

// Each row breaks one thing. In index_out_of_range, for example, three vertices allow indices 0 to
// 2, so the 3 is one too many; in short_vertex the only vertex has two coordinates.
INSTANTIATE_TEST_SUITE_P(
    Files, BadRenderAssetTest,
    testing::Values(BadAsset{"unknown_shader", "a.material", R"({"shader": "No/Such"})", "No/Such"},
                    BadAsset{"bad_property", "b.material",
                             R"({"shader": "Unlit/Texture", "properties": {"_Alpha": true}})", "_Alpha"},
                    BadAsset{"missing_texture", "c.material",
                             R"({"shader": "Unlit/Texture", "properties": {"_MainTex": "none.png"}})", "none.png"},
                    BadAsset{"index_out_of_range", "d.mesh",
                             R"({"vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,3]})", "triangles"},
                    BadAsset{"short_vertex", "e.mesh", R"({"vertices": [[0,0]], "triangles": []})", "vertices"},
                    BadAsset{"zero_size", "f.rendertexture", R"({"width": 0, "height": 8})", "width"},
                    BadAsset{"not_json", "g.rendertexture", "width: 8", "JSON"}),
    [](const auto& info) { return info.param.name; });

// One path climbs out with "..", the other is absolute. The message is checked too, because a null
// result alone could also mean that the file was not found.
TEST_F(RenderAssetsTest, PathsOutsideThePackageAreRefused) {
  EXPECT_FALSE(LoadAsset<Material>("../outside.material"));
  EXPECT_FALSE(LoadAsset<Texture>("/etc/passwd"));
  EXPECT_NE(log_.find("inside the package"), std::string::npos) << log_;
}

// No file is written for this name, so the mesh has to come from the loader itself.
TEST_F(RenderAssetsTest, BuiltInQuadMesh) {
  auto quad = LoadAsset<Mesh>("builtin/Quad");
  ASSERT_TRUE(quad);
  EXPECT_EQ(quad->VertexCount(), 4u);
}

}  // namespace
}  // namespace engine

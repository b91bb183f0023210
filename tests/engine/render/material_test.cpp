// Materials: property defaults and values, texture placement, keywords,
// render queues, per-object copies; and the shader registry's contracts.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/shader_registry.h"

namespace engine {
namespace {

Material Make(const char* shader) {
  auto s = FindShader(shader);
  EXPECT_TRUE(s) << shader;
  return Material(s);
}

TEST(MaterialTest, UnsetPropertiesReadTheShaderDefaults) {
  const Material m = Make("Paint/Display");
  EXPECT_EQ(m.GetColor("_PaintColor"), (Color{1, 1, 1, 1}));
  EXPECT_EQ(m.GetFloat("_Alpha"), 1.f);
  EXPECT_EQ(m.GetFloat("_Cutoff"), 0.f);
  EXPECT_EQ(m.GetTexture("_MaskTex"), nullptr);
  EXPECT_EQ(m.ResolveTexture("_MaskTex").GetPixel(0, 0), (Color32{255, 255, 255, 255}));
  // A name the shader lacks reads neutral values.
  EXPECT_EQ(m.GetFloat("_Nothing"), 0.f);
  EXPECT_EQ(m.GetColor("_Nothing"), Color{});
}

TEST(MaterialTest, SetValuesReadBackAndTexturesClearToDefault) {
  Material m = Make("Paint/Display");
  auto mask = std::make_shared<Texture>(2, 2);
  m.SetColor("_PaintColor", {0.1f, 0.2f, 0.3f, 0.4f});
  m.SetFloat("_Alpha", 0.25f);
  m.SetTexture("_MaskTex", mask);
  m.SetVector("_Extra", {1, 2, 3, 4});  // kept though the shader lacks it
  EXPECT_EQ(m.GetColor("_PaintColor"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
  EXPECT_EQ(m.GetFloat("_Alpha"), 0.25f);
  EXPECT_EQ(m.GetTexture("_MaskTex"), mask);
  EXPECT_EQ(&m.ResolveTexture("_MaskTex"), mask.get());
  EXPECT_EQ(m.GetVector("_Extra"), Vec4(1, 2, 3, 4));
  m.SetTexture("_MaskTex", nullptr);
  EXPECT_EQ(m.GetTexture("_MaskTex"), nullptr);
}

// Scale and offset of a texture are the vector name + "_ST", so code that
// sets "_MainTex_ST" directly and code that sets the scale agree.
TEST(MaterialTest, TextureScaleAndOffsetAreTheStVector) {
  Material m = Make("Unlit/Window");
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vec2(1, 1));
  m.SetVector("_MainTex_ST", {4, 1, -0.5f, 0});
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vec2(4, 1));
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vec2(-0.5f, 0));
  m.SetTextureOffset("_MainTex", {0.25f, 0.5f});
  EXPECT_EQ(m.GetVector("_MainTex_ST"), Vec4(4, 1, 0.25f, 0.5f));
  // A texture the shader has no _ST for starts untiled too.
  m.SetTextureScale("_Other", {2, 3});
  EXPECT_EQ(m.GetVector("_Other_ST"), Vec4(2, 3, 0, 0));
}

TEST(MaterialTest, KeywordsAndRenderQueue) {
  Material m = Make("Paint/Brush");
  EXPECT_FALSE(m.IsKeywordEnabled("HAS_MASK"));
  m.EnableKeyword("HAS_MASK");
  EXPECT_TRUE(m.IsKeywordEnabled("HAS_MASK"));
  m.DisableKeyword("HAS_MASK");
  EXPECT_FALSE(m.IsKeywordEnabled("HAS_MASK"));

  EXPECT_EQ(m.GetRenderQueue(), kQueueTransparent);
  m.SetRenderQueue(3005);
  EXPECT_EQ(m.GetRenderQueue(), 3005);
  m.SetRenderQueue(-1);
  EXPECT_EQ(m.GetRenderQueue(), kQueueTransparent);
}

TEST(MaterialTest, ACloneChangesIndependently) {
  Material shared = Make("Unlit/Color");
  shared.SetColor("_Color", {1, 0, 0, 1});
  auto copy = shared.Clone();
  copy->SetColor("_Color", {0, 1, 0, 1});
  copy->EnableKeyword("K");
  EXPECT_EQ(shared.GetColor("_Color"), (Color{1, 0, 0, 1}));
  EXPECT_FALSE(shared.IsKeywordEnabled("K"));
  EXPECT_EQ(&copy->GetShader(), &shared.GetShader());
}

// Every shader content can name has both stages and a CPU fragment stage,
// and declares the properties the game sets on it.
TEST(ShaderRegistryTest, BuiltInShadersDeclareTheirContracts) {
  const std::vector<std::pair<const char*, std::vector<const char*>>> contracts = {
      {"Unlit/Color", {"_Color"}},
      {"Unlit/Texture", {"_MainTex", "_MainTex_ST", "_Color", "_Alpha"}},
      {"Unlit/Reveal", {"_MainTex", "_Color", "_Cutoff"}},
      {"Unlit/Window", {"_MainTex", "_MainTex_ST", "_Color"}},
      {"Lit/Simple", {"_MainTex", "_MainTex_ST", "_Color", "_LightDir", "_Ambient"}},
      {"Lit/Flat", {"_MainTex", "_MainTex_ST", "_Color", "_LightDir", "_Ambient"}},
      {"Line/VertexColor", {"_MainTex", "_Color"}},
      {"Line/Dashed", {"_MainTex", "_MainTex_ST", "_Percentage"}},
      {"Paint/Display", {"_MainTex", "_MaskTex", "_PaintColor", "_Alpha", "_Cutoff"}},
      {"Paint/Brush", {"_MainTex", "_Color", "_MaskTex", "_Canvas_ST"}},
      {"Sprites/Default", {"_MainTex", "_Color"}},
      {"UI/Image", {"_MainTex", "_Texture_ST", "_Color", "_FillAmount", "_FillMethod"}},
      {"UI/Text", {"_MainTex", "_Color"}},
  };
  EXPECT_EQ(ShaderNames().size(), contracts.size());
  for (const auto& [name, properties] : contracts) {
    auto shader = FindShader(name);
    ASSERT_TRUE(shader) << name;
    EXPECT_FALSE(shader->vertexSource.empty()) << name;
    EXPECT_FALSE(shader->fragmentSource.empty()) << name;
    EXPECT_TRUE(shader->bindCpu) << name;
    for (const char* p : properties) EXPECT_TRUE(shader->FindProperty(p)) << name << " " << p;
  }
  EXPECT_EQ(FindShader("No/Such"), nullptr);
}

// The CPU fragment stages do what each shader promises for its properties.
TEST(ShaderRegistryTest, CpuFragmentsHonourTheirProperties) {
  auto shade = [](const Material& m, Vec2 uv, Vec4& out) { return m.GetShader().bindCpu(m)->Shade(uv, Vec4(1), out); };
  Vec4 out;
  Material reveal = Make("Unlit/Reveal");
  reveal.SetFloat("_Cutoff", 0.5f);
  EXPECT_TRUE(shade(reveal, {0.49f, 0.5f}, out));
  EXPECT_FALSE(shade(reveal, {0.5f, 0.5f}, out));

  Material window = Make("Unlit/Window");
  window.SetVector("_MainTex_ST", {4, 1, -1, 0});  // u 0.25 … 0.5 maps to 0 … 1
  EXPECT_FALSE(shade(window, {0.2f, 0.5f}, out));
  EXPECT_TRUE(shade(window, {0.3f, 0.5f}, out));
  EXPECT_FALSE(shade(window, {0.6f, 0.5f}, out));

  Material fill = Make("UI/Image");
  fill.SetFloat("_FillAmount", 0.25f);
  EXPECT_TRUE(shade(fill, {0.2f, 0.9f}, out));
  EXPECT_FALSE(shade(fill, {0.3f, 0.1f}, out));
  fill.SetFloat("_FillMethod", 2);  // clockwise from the top: the first quarter is upper right
  EXPECT_TRUE(shade(fill, {0.9f, 0.9f}, out));
  EXPECT_FALSE(shade(fill, {0.1f, 0.9f}, out));

  Material display = Make("Paint/Display");
  auto canvas = std::make_shared<Texture>(1, 1);
  canvas->Fill({0, 0, 0, 128});
  display.SetTexture("_MainTex", canvas);
  display.SetColor("_PaintColor", {0.2f, 0.4f, 0.6f, 1});
  display.SetFloat("_Alpha", 0.5f);
  ASSERT_TRUE(shade(display, {0.5f, 0.5f}, out));
  EXPECT_NEAR(out.w, 128 / 255.f * 0.5f, 1e-6f);
  EXPECT_EQ(Vec3(out), Vec3(0.2f, 0.4f, 0.6f));
  auto mask = std::make_shared<Texture>(1, 1);  // red 0: not paintable
  display.SetTexture("_MaskTex", mask);
  EXPECT_FALSE(shade(display, {0.5f, 0.5f}, out));
}

}  // namespace
}  // namespace engine

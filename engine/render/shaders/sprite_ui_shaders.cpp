// Sprites and the UI canvas: sprite batches, UI images with a fill amount,
// and text from an 8-bit coverage atlas.
#include <cmath>

#include "engine/render/shaders/shader_common.h"

namespace engine::shaders {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// "_MainTex" × "_Color" × the vertex colour (each sprite's own tint).
Shader SpriteDefault() {
  Shader s = NewShader("Sprites/Default");
  s.renderQueue = kQueueTransparent;
  s.depthTest = false;
  s.depthWrite = false;
  s.properties = {TextureProperty("_MainTex"), ColorProperty("_Color")};
  s.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUv) * _Color * vColor; }
)";
  s.bindCpu = [](const Material& m) {
    const Texture& tex = m.ResolveTexture("_MainTex");
    const Vec4 color = m.GetVector("_Color");
    return MakeFragment([&tex, color](Vec2 uv, const Vec4& vertexColor, Vec4& out) {
      out = tex.Sample(uv) * color * vertexColor;
      return true;
    });
  };
  return s;
}

// Whether quad coordinate `uv` (0 … 1 over the image) is inside the filled
// part: method 0 fills left to right, 1 bottom to top, 2 clockwise round
// from the top. The GLSL below is the same test.
bool IsFilled(Vec2 uv, float amount, int method) {
  if (method == 1) return uv.y <= amount;
  if (method == 2) {
    float turn = std::atan2(uv.x - 0.5f, uv.y - 0.5f) / kTwoPi;
    if (turn < 0) turn += 1;
    return turn <= amount;
  }
  return uv.x <= amount;
}

// A UI image: "_MainTex" placed by "_Texture_ST" (a frame of a picture
// sheet), × "_Color" × vertex colour, cut to "_FillAmount" (0 … 1) by
// "_FillMethod" (0 horizontal, 1 vertical, 2 radial). The image quad's
// texture coordinates run 0 … 1.
Shader UiImage() {
  Shader s = NewShader("UI/Image");
  s.renderQueue = kQueueOverlay;
  s.depthTest = false;
  s.depthWrite = false;
  s.properties = {TextureProperty("_MainTex"), TransformProperty("_Texture_ST"), ColorProperty("_Color"),
                  FloatProperty("_FillAmount", 1), FloatProperty("_FillMethod", 0)};
  s.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _Texture_ST;
uniform vec4 _Color;
uniform float _FillAmount;
uniform float _FillMethod;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
bool isFilled(vec2 uv) {
  if (_FillMethod > 1.5) {
    float turn = atan(uv.x - 0.5, uv.y - 0.5) / 6.28318530718;
    if (turn < 0.0) turn += 1.0;
    return turn <= _FillAmount;
  }
  return (_FillMethod > 0.5 ? uv.y : uv.x) <= _FillAmount;
}
void main() {
  if (!isFilled(vUv)) discard;
  fragColor = texture(_MainTex, vUv * _Texture_ST.xy + _Texture_ST.zw) * _Color * vColor;
}
)";
  s.bindCpu = [](const Material& m) {
    const Texture& tex = m.ResolveTexture("_MainTex");
    const Vec4 st = m.GetVector("_Texture_ST"), color = m.GetVector("_Color");
    const float amount = m.GetFloat("_FillAmount");
    const int method = static_cast<int>(std::lround(m.GetFloat("_FillMethod")));
    return MakeFragment([&tex, st, color, amount, method](Vec2 uv, const Vec4& vertexColor, Vec4& out) {
      if (!IsFilled(uv, amount, method)) return false;
      out = tex.Sample(ApplyTransform(uv, st)) * color * vertexColor;
      return true;
    });
  };
  return s;
}

// Text: the glyph atlas "_MainTex" holds coverage in its red channel (an R8
// texture); the colour comes from "_Color" × the vertex colour.
Shader UiText() {
  Shader s = NewShader("UI/Text");
  s.renderQueue = kQueueOverlay;
  s.depthTest = false;
  s.depthWrite = false;
  s.properties = {TextureProperty("_MainTex", DefaultTexture::White), ColorProperty("_Color")};
  s.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 c = _Color * vColor;
  fragColor = vec4(c.rgb, c.a * texture(_MainTex, vUv).r);
}
)";
  s.bindCpu = [](const Material& m) {
    const Texture& atlas = m.ResolveTexture("_MainTex");
    const Vec4 color = m.GetVector("_Color");
    return MakeFragment([&atlas, color](Vec2 uv, const Vec4& vertexColor, Vec4& out) {
      const Vec4 c = color * vertexColor;
      out = Vec4(c.x, c.y, c.z, c.w * atlas.Sample(uv).x);
      return true;
    });
  };
  return s;
}

}  // namespace

void AddSpriteAndUiShaders(std::vector<Shader>& out) {
  out.push_back(SpriteDefault());
  out.push_back(UiImage());
  out.push_back(UiText());
}

}  // namespace engine::shaders

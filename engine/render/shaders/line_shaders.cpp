// Polylines: vertex colours (the line's start-to-end gradient) times a
// tinted texture, and a dashed outline that stops at a set length.
#include "engine/render/shaders/shader_common.h"

namespace engine::shaders {
namespace {

Shader LineVertexColor() {
  Shader s = NewShader("Line/VertexColor");
  s.renderQueue = kQueueTransparent;
  s.depthWrite = false;
  s.properties = {TextureProperty("_MainTex"), TransformProperty("_MainTex_ST"), ColorProperty("_Color")};
  s.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * vColor; }
)";
  s.bindCpu = [](const Material& m) {
    const Texture& tex = m.ResolveTexture("_MainTex");
    const Vec4 st = m.GetVector("_MainTex_ST"), color = m.GetVector("_Color");
    return MakeFragment([&tex, st, color](Vec2 uv, const Vec4& vertexColor, Vec4& out) {
      out = tex.Sample(ApplyTransform(uv, st)) * color * vertexColor;
      return true;
    });
  };
  return s;
}

// A dash texture repeated along the line ("_MainTex_ST" x = repeats over
// the whole line), drawn only up to "_Percentage" in those same repeat
// units (default: no limit). Give the dash texture WrapMode::Repeat.
Shader LineDashed() {
  Shader s = LineVertexColor();
  s.name = "Line/Dashed";
  s.properties.push_back(FloatProperty("_Percentage", 1e6f));
  s.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Percentage;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec2 uv = vUv * _MainTex_ST.xy + _MainTex_ST.zw;
  if (uv.x > _Percentage) discard;
  fragColor = texture(_MainTex, uv) * _Color * vColor;
}
)";
  s.bindCpu = [](const Material& m) {
    const Texture& tex = m.ResolveTexture("_MainTex");
    const Vec4 st = m.GetVector("_MainTex_ST"), color = m.GetVector("_Color");
    const float limit = m.GetFloat("_Percentage");
    return MakeFragment([&tex, st, color, limit](Vec2 uv, const Vec4& vertexColor, Vec4& out) {
      const Vec2 placed = ApplyTransform(uv, st);
      if (placed.x > limit) return false;
      out = tex.Sample(placed) * color * vertexColor;
      return true;
    });
  };
  return s;
}

}  // namespace

void AddLineShaders(std::vector<Shader>& out) {
  out.push_back(LineVertexColor());
  out.push_back(LineDashed());
}

}  // namespace engine::shaders

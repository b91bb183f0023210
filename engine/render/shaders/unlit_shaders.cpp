// Unlit meshes: a flat colour, a tinted texture, and the two variants the
// traced shapes need (reveal up to a cut-off, show a placed window only).
#include "engine/render/shaders/shader_common.h"

namespace engine::shaders {
namespace {

Shader UnlitColor() {
  Shader s = NewShader("Unlit/Color");
  s.properties = {ColorProperty("_Color")};
  s.fragmentSource = R"(
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = _Color; }
)";
  s.bindCpu = [](const Material& m) {
    const Vec4 color = m.GetVector("_Color");
    return MakeFragment([color](Vec2, const Vec4&, Vec4& out) {
      out = color;
      return true;
    });
  };
  return s;
}

// "_MainTex" placed by "_MainTex_ST", tinted by "_Color", faded by "_Alpha".
Shader UnlitTexture() {
  Shader s = NewShader("Unlit/Texture");
  s.properties = {TextureProperty("_MainTex"), TransformProperty("_MainTex_ST"), ColorProperty("_Color"),
                  FloatProperty("_Alpha", 1)};
  s.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Alpha;
in vec2 vUv;
out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color;
  fragColor.a *= _Alpha;
}
)";
  s.bindCpu = [](const Material& m) {
    const Texture& tex = m.ResolveTexture("_MainTex");
    const Vec4 st = m.GetVector("_MainTex_ST"), color = m.GetVector("_Color");
    const float alpha = m.GetFloat("_Alpha");
    return MakeFragment([&tex, st, color, alpha](Vec2 uv, const Vec4&, Vec4& out) {
      out = tex.Sample(ApplyTransform(uv, st)) * color;
      out.w *= alpha;
      return true;
    });
  };
  return s;
}

// Like Unlit/Texture, but only where the mesh's own u is below "_Cutoff"
// (0 shows nothing, 1 everything): a strip revealed along its length.
Shader UnlitReveal() {
  Shader s = NewShader("Unlit/Reveal");
  s.renderQueue = kQueueTransparent;
  s.depthWrite = false;
  s.properties = {TextureProperty("_MainTex"), TransformProperty("_MainTex_ST"), ColorProperty("_Color"),
                  FloatProperty("_Cutoff", 0)};
  s.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Cutoff;
in vec2 vUv;
out vec4 fragColor;
void main() {
  if (vUv.x >= _Cutoff) discard;
  fragColor = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color;
}
)";
  s.bindCpu = [](const Material& m) {
    const Texture& tex = m.ResolveTexture("_MainTex");
    const Vec4 st = m.GetVector("_MainTex_ST"), color = m.GetVector("_Color");
    const float cutoff = m.GetFloat("_Cutoff");
    return MakeFragment([&tex, st, color, cutoff](Vec2 uv, const Vec4&, Vec4& out) {
      if (uv.x >= cutoff) return false;
      out = tex.Sample(ApplyTransform(uv, st)) * color;
      return true;
    });
  };
  return s;
}

// "_MainTex" shown only where "_MainTex_ST" places texture coordinates
// inside [0, 1] on both axes: a highlight that slides along a strip.
Shader UnlitWindow() {
  Shader s = NewShader("Unlit/Window");
  s.renderQueue = kQueueTransparent;
  s.depthWrite = false;
  s.properties = {TextureProperty("_MainTex"), TransformProperty("_MainTex_ST"), ColorProperty("_Color")};
  s.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec2 uv = vUv * _MainTex_ST.xy + _MainTex_ST.zw;
  if (any(lessThan(uv, vec2(0.0))) || any(greaterThan(uv, vec2(1.0)))) discard;
  fragColor = texture(_MainTex, uv) * _Color;
}
)";
  s.bindCpu = [](const Material& m) {
    const Texture& tex = m.ResolveTexture("_MainTex");
    const Vec4 st = m.GetVector("_MainTex_ST"), color = m.GetVector("_Color");
    return MakeFragment([&tex, st, color](Vec2 uv, const Vec4&, Vec4& out) {
      const Vec2 placed = ApplyTransform(uv, st);
      if (placed.x < 0 || placed.y < 0 || placed.x > 1 || placed.y > 1) return false;
      out = tex.Sample(placed) * color;
      return true;
    });
  };
  return s;
}

}  // namespace

void AddUnlitShaders(std::vector<Shader>& out) {
  out.push_back(UnlitColor());
  out.push_back(UnlitTexture());
  out.push_back(UnlitReveal());
  out.push_back(UnlitWindow());
}

}  // namespace engine::shaders

// The paint canvas pair: the brush that cameras stamp into a canvas, and the
// surface that shows a canvas (or a finished flat layer) through a mask.
#include "engine/render/shaders/shader_common.h"

namespace engine::shaders {
namespace {

// Shows "_PaintColor" where the canvas "_MainTex" is painted (its alpha:
// canvas cameras clear to transparent and stamps blend "over", so alpha is
// the painted coverage whatever the brush colour) and where the
// mask "_MaskTex" allows it (its red channel, 255 = paintable; values at or
// below "_Cutoff" hide). "_Alpha" fades the whole surface. Without a canvas
// texture it shows the flat colour through the mask: a finished layer.
Shader PaintDisplay() {
  Shader s = NewShader("Paint/Display");
  s.renderQueue = kQueueTransparent;
  s.depthWrite = false;
  s.properties = {TextureProperty("_MainTex"), TextureProperty("_MaskTex"), ColorProperty("_PaintColor"),
                  FloatProperty("_Alpha", 1), FloatProperty("_Cutoff", 0)};
  s.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform vec4 _PaintColor;
uniform float _Alpha;
uniform float _Cutoff;
in vec2 vUv;
out vec4 fragColor;
void main() {
  float mask = texture(_MaskTex, vUv).r;
  if (mask <= _Cutoff) discard;
  fragColor = vec4(_PaintColor.rgb, _PaintColor.a * texture(_MainTex, vUv).a * mask * _Alpha);
}
)";
  s.bindCpu = [](const Material& m) {
    const Texture& canvas = m.ResolveTexture("_MainTex");
    const Texture& maskTex = m.ResolveTexture("_MaskTex");
    const Vec4 paint = m.GetVector("_PaintColor");
    const float alpha = m.GetFloat("_Alpha"), cutoff = m.GetFloat("_Cutoff");
    return MakeFragment([&canvas, &maskTex, paint, alpha, cutoff](Vec2 uv, const Vec4&, Vec4& out) {
      const float mask = maskTex.Sample(uv).x;
      if (mask <= cutoff) return false;
      out = Vec4(paint.x, paint.y, paint.z, paint.w * canvas.Sample(uv).w * mask * alpha);
      return true;
    });
  };
  return s;
}

// The brush: "_MainTex" tinted by "_Color". With the keyword "HAS_MASK" the
// stamp is also clipped by "_MaskTex" (red channel), sampled at the stamp's
// place in the canvas: "_Canvas_ST" maps the brush quad's 0 … 1 texture
// coordinates into the canvas's (scale x, scale y, offset x, offset y).
Shader PaintBrush() {
  Shader s = NewShader("Paint/Brush");
  s.renderQueue = kQueueTransparent;
  s.depthTest = false;
  s.depthWrite = false;
  s.keywords = {"HAS_MASK"};
  s.properties = {TextureProperty("_MainTex"), ColorProperty("_Color"), TextureProperty("_MaskTex"),
                  TransformProperty("_Canvas_ST")};
  s.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform sampler2D _MaskTex;
uniform vec4 _Canvas_ST;
in vec2 vUv;
out vec4 fragColor;
void main() {
  fragColor = texture(_MainTex, vUv) * _Color;
#ifdef HAS_MASK
  fragColor.a *= texture(_MaskTex, vUv * _Canvas_ST.xy + _Canvas_ST.zw).r;
#endif
}
)";
  s.bindCpu = [](const Material& m) {
    const Texture& brush = m.ResolveTexture("_MainTex");
    const Texture& maskTex = m.ResolveTexture("_MaskTex");
    const Vec4 color = m.GetVector("_Color"), canvasSt = m.GetVector("_Canvas_ST");
    const bool masked = m.IsKeywordEnabled("HAS_MASK");
    return MakeFragment([&brush, &maskTex, color, canvasSt, masked](Vec2 uv, const Vec4&, Vec4& out) {
      out = brush.Sample(uv) * color;
      if (masked) out.w *= maskTex.Sample(ApplyTransform(uv, canvasSt)).x;
      return true;
    });
  };
  return s;
}

}  // namespace

void AddPaintShaders(std::vector<Shader>& out) {
  out.push_back(PaintDisplay());
  out.push_back(PaintBrush());
}

}  // namespace engine::shaders

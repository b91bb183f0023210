// A simply lit shader for 3D meshes (drawn legs, cars, nails): one
// directional light and an ambient term, lit per vertex from the mesh's
// normals, so solid shapes read as solid without a lighting system.
#include "engine/render/shaders/shader_common.h"

namespace engine::shaders {
namespace {

// "_MainTex" × "_Color" × vertex colour × (ambient + diffuse): "_LightDir"
// is the world direction the light travels (need not be unit length),
// "_Ambient" the light every face gets (0 … 1). Meshes without normals
// read (0, 0, −1), facing the 2D camera. On CPU targets (canvases) no
// lighting is applied: there it is Unlit/Texture with vertex colours.
Shader LitSimple() {
  Shader s = NewShader("Lit/Simple");
  s.properties = {TextureProperty("_MainTex"), TransformProperty("_MainTex_ST"), ColorProperty("_Color"),
                  VectorProperty("_LightDir", Vec4(0.3f, -1, 0.5f, 0)), FloatProperty("_Ambient", 0.45f)};
  s.vertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec4 _LightDir;
uniform float _Ambient;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec3 normal = normalize(mat3(uModel) * aNormal);
  float diffuse = max(dot(normal, -normalize(_LightDir.xyz)), 0.0);
  vUv = aUv;
  vColor = vec4(aColor.rgb * min(_Ambient + (1.0 - _Ambient) * diffuse, 1.0), aColor.a);
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";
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

}  // namespace

void AddLitShaders(std::vector<Shader>& out) { out.push_back(LitSimple()); }

}  // namespace engine::shaders

// Lit shaders for 3D meshes.
//
// A simply lit shader for 3D meshes (drawn legs, cars, nails): one
// directional light and an ambient term, lit per vertex from the mesh's
// normals, so solid shapes read as solid without a lighting system.
#include "engine/render/shaders/shader_common.h"

namespace engine::shaders {
namespace {

// The CPU stage of both lit shaders: CPU targets (canvases) get no
// lighting, only "_MainTex" (with "_MainTex_ST") × "_Color" × vertex colour.
std::unique_ptr<FragmentShader> UnlitCpuStage(const Material& m) {
  const Texture& tex = m.ResolveTexture("_MainTex");
  const Vec4 st = m.GetVector("_MainTex_ST"), color = m.GetVector("_Color");
  return MakeFragment([&tex, st, color](Vec2 uv, const Vec4& vertexColor, Vec4& out) {
    out = tex.Sample(ApplyTransform(uv, st)) * color * vertexColor;
    return true;
  });
}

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
  s.bindCpu = UnlitCpuStage;
  return s;
}

// Flat-shaded lighting for the modelled 3D scenes (houses, hands, tools):
// every triangle is lit by its own face normal, taken from the screen-space
// derivatives of the world position, so a low-poly model reads as facets
// whatever normals its file carries. The light is "_LightDir" (the world
// direction it travels) plus a sky/ground ambient: faces turned up get
// "_Ambient" of light, faces turned down 70 % of it, so undersides stay
// readable instead of going black. Colour: "_MainTex" × "_Color" × vertex
// colour (a model's base colours) × light; "_Color"'s alpha is kept, so a
// material in the transparent queue fades a model. Back faces are culled.
// On CPU targets no lighting is applied, as for "Lit/Simple".
Shader LitFlat() {
  Shader s = NewShader("Lit/Flat");
  s.cull = CullMode::Back;
  s.properties = {TextureProperty("_MainTex"), TransformProperty("_MainTex_ST"), ColorProperty("_Color"),
                  VectorProperty("_LightDir", Vec4(-0.4f, -0.8f, 0.9f, 0)), FloatProperty("_Ambient", 0.6f)};
  s.vertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uModel) * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";
  s.fragmentSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform vec4 _LightDir;
uniform float _Ambient;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  // The face's normal, on the side its vertex normals give (the sign of a
  // derivative cross product depends on the target's row order).
  vec3 normal = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
  if (dot(normal, vNormal) < 0.0) normal = -normal;
  float diffuse = max(dot(normal, -normalize(_LightDir.xyz)), 0.0);
  float ambient = _Ambient * mix(0.7, 1.0, normal.y * 0.5 + 0.5);
  float light = min(ambient + (1.0 - _Ambient) * diffuse, 1.0);
  vec4 base = texture(_MainTex, vUv * _MainTex_ST.xy + _MainTex_ST.zw) * _Color * vColor;
  fragColor = vec4(base.rgb * light, base.a);
}
)";
  s.bindCpu = UnlitCpuStage;
  return s;
}

}  // namespace

void AddLitShaders(std::vector<Shader>& out) {
  out.push_back(LitSimple());
  out.push_back(LitFlat());
}

}  // namespace engine::shaders

#pragma once
// Pieces every built-in shader uses: the shared vertex stage, property
// declarations, and the adapter that turns a lambda into a CPU fragment stage.
#include <memory>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine::shaders {

// Passes texture coordinates and vertex colours through; positions by
// uModel then uViewProjection.
inline constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// A shader called `name` with the shared vertex stage.
inline Shader NewShader(const char* name) {
  Shader s;
  s.name = name;
  s.vertexSource = kVertexSource;
  return s;
}

inline ShaderProperty TextureProperty(const char* name, DefaultTexture d = DefaultTexture::White) {
  return {name, PropertyType::Texture, Vec4(0), d};
}
inline ShaderProperty ColorProperty(const char* name, Vec4 value = Vec4(1)) {
  return {name, PropertyType::Color, value};
}
inline ShaderProperty VectorProperty(const char* name, Vec4 value) { return {name, PropertyType::Vector, value}; }
inline ShaderProperty FloatProperty(const char* name, float value) {
  return {name, PropertyType::Float, Vec4(value, 0, 0, 0)};
}
// Tiling and offset (scale x, scale y, offset x, offset y), none by default.
inline ShaderProperty TransformProperty(const char* name) { return VectorProperty(name, Vec4(1, 1, 0, 0)); }

inline Vec2 ApplyTransform(Vec2 uv, const Vec4& st) { return uv * Vec2(st.x, st.y) + Vec2(st.z, st.w); }

template <class ShadeFn>
class LambdaFragment final : public FragmentShader {
 public:
  explicit LambdaFragment(ShadeFn shade) : shade_(std::move(shade)) {}
  bool Shade(const Vec2& uv, const Vec4& vertexColor, Vec4& out) const override { return shade_(uv, vertexColor, out); }

 private:
  ShadeFn shade_;
};

// A CPU fragment stage from `shade(uv, vertexColor, out) -> bool`. Textures
// captured by reference stay owned by the material for the draw.
template <class ShadeFn>
std::unique_ptr<FragmentShader> MakeFragment(ShadeFn shade) {
  return std::make_unique<LambdaFragment<ShadeFn>>(std::move(shade));
}

// The built-in shader families, each in its own file.
void AddUnlitShaders(std::vector<Shader>& out);
void AddLitShaders(std::vector<Shader>& out);
void AddLineShaders(std::vector<Shader>& out);
void AddPaintShaders(std::vector<Shader>& out);
void AddSpriteAndUiShaders(std::vector<Shader>& out);

}  // namespace engine::shaders

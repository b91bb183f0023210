#pragma once
// Shaders: a GLSL 3.30 program plus the contract of named properties it
// reads, its default render state, and the same fragment stage written in
// C++ for cameras that draw into CPU render textures.
//
// GLSL conventions for every shader: attributes at fixed locations
// (0 position, 1 normal, 2 uv, 3 colour); uniforms `uModel` and
// `uViewProjection` (mat4) set by the back end; each property is a uniform of
// the same name (float, vec4, or sampler2D); each enabled keyword is a
// `#define` inserted after the version line.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/blend.h"
#include "engine/render/cpu_rasterizer.h"

namespace engine {

class Material;

enum class PropertyType { Float, Color, Vector, Texture };

// A texture property that no material set reads this 1×1 texture.
enum class DefaultTexture { White, Black };

struct ShaderProperty {
  std::string name;  // e.g. "_MainTex", "_Color"
  PropertyType type = PropertyType::Float;
  Vec4 defaultValue{0};  // floats use x
  DefaultTexture defaultTexture = DefaultTexture::White;
};

enum class CullMode { Off, Back };

// Render queues: lower draws first. Opaque geometry, then transparent.
inline constexpr int kQueueGeometry = 2000;
inline constexpr int kQueueTransparent = 3000;
inline constexpr int kQueueOverlay = 4000;

struct Shader {
  std::string name;  // the name content uses, e.g. "Unlit/Texture"
  std::vector<ShaderProperty> properties;
  std::vector<std::string> keywords;  // keywords the program understands
  int renderQueue = kQueueGeometry;
  BlendMode blend = BlendMode::Alpha;
  bool depthTest = true;
  bool depthWrite = true;
  CullMode cull = CullMode::Off;
  std::string vertexSource, fragmentSource;  // GLSL 3.30 core, without #version
  // The fragment stage for CPU targets, bound to one material's values.
  std::function<std::unique_ptr<FragmentShader>(const Material&)> bindCpu;

  // The property called `name`, or null.
  const ShaderProperty* FindProperty(const std::string& name) const;
};

// The 1×1 texture an unset texture property reads.
const class Texture& GetDefaultTexture(DefaultTexture which);

}  // namespace engine

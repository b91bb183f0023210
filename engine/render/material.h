#pragma once
// Materials: a shader plus values for its named properties, enabled
// keywords and a render queue. Renderers share a material or own a copy
// made with Clone() (a change to a copy affects that renderer only).
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

class Material {
 public:
  explicit Material(std::shared_ptr<const Shader> shader);

  const Shader& GetShader() const { return *shader_; }
  const std::shared_ptr<const Shader>& GetShaderPtr() const { return shader_; }

  // Values by property name. A name the material never set reads the
  // shader's default, or 0 / white / no texture when the shader has no
  // such property. Setting a name the shader lacks is kept (and ignored
  // when drawing), as content may set properties for another shader.
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetColor(const std::string& name, const Color& value);
  Color GetColor(const std::string& name) const;
  void SetVector(const std::string& name, const Vec4& value);
  Vec4 GetVector(const std::string& name) const;
  // Null clears the property back to the shader's default texture.
  void SetTexture(const std::string& name, std::shared_ptr<const Texture> texture);
  // The texture set for `name`, or null.
  const std::shared_ptr<const Texture>& GetTexture(const std::string& name) const;
  // The texture a shader reads for `name`: the set one or the default.
  const Texture& ResolveTexture(const std::string& name) const;

  // Tiling and offset of texture property `name`, kept as the vector
  // property name + "_ST" = (scale x, scale y, offset x, offset y).
  void SetTextureScale(const std::string& name, Vec2 scale);
  void SetTextureOffset(const std::string& name, Vec2 offset);
  Vec2 GetTextureScale(const std::string& name) const;
  Vec2 GetTextureOffset(const std::string& name) const;

  void EnableKeyword(const std::string& keyword);
  void DisableKeyword(const std::string& keyword);
  bool IsKeywordEnabled(const std::string& keyword) const;
  const std::set<std::string>& Keywords() const { return keywords_; }

  // The queue this material draws in: the one set, else the shader's.
  int GetRenderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue; }
  // A value below 0 returns to the shader's queue.
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  // A new material with the same shader, values, keywords and queue.
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  std::string name;

 private:
  Vec4 GetValue(const std::string& name) const;
  Vec4 GetTextureTransform(const std::string& name) const;

  std::shared_ptr<const Shader> shader_;
  std::map<std::string, Vec4> values_;  // floats in x, colours as r g b a
  std::map<std::string, std::shared_ptr<const Texture>> textures_;
  std::set<std::string> keywords_;
  int renderQueue_ = -1;
};

}  // namespace engine

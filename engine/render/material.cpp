/*
 * Keeps a material's own values by name and falls back to the shader's declarations for the rest.
 * Floats, colours and vectors share one Vec4 map, written through SetVector and read through
 * GetValue, so a name set as a float can be read back as a vector. Textures have their own map.
 */
#include "engine/render/material.h"

#include <cassert>

namespace engine {

// The shader must not be null, as the fallbacks below dereference it unchecked.
Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) { assert(shader_); }

Vec4 Material::GetValue(const std::string& name) const {
  if (auto it = values_.find(name); it != values_.end()) return it->second;
  if (const ShaderProperty* p = shader_->FindProperty(name)) return p->defaultValue;
  return Vec4(0);
}

void Material::SetFloat(const std::string& name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
float Material::GetFloat(const std::string& name) const { return GetValue(name).x; }

void Material::SetColor(const std::string& name, const Color& value) { SetVector(name, value.ToVec4()); }
Color Material::GetColor(const std::string& name) const {
  // GetValue would give zeros for a name unknown to both; this returns a default Color instead.
  if (!values_.count(name) && !shader_->FindProperty(name)) return Color{};
  const Vec4 v = GetValue(name);
  return {v.x, v.y, v.z, v.w};
}

void Material::SetVector(const std::string& name, const Vec4& value) { values_[name] = value; }
Vec4 Material::GetVector(const std::string& name) const { return GetValue(name); }

void Material::SetTexture(const std::string& name, std::shared_ptr<const Texture> texture) {
  if (texture) {
    textures_[name] = std::move(texture);
  } else {
    // Erasing, not storing null, lets lookups treat a found entry as a real texture.
    textures_.erase(name);
  }
}

const std::shared_ptr<const Texture>& Material::GetTexture(const std::string& name) const {
  // Static, so the reference returned for a missing name stays valid after the call.
  static const std::shared_ptr<const Texture> none;
  auto it = textures_.find(name);
  return it != textures_.end() ? it->second : none;
}

const Texture& Material::ResolveTexture(const std::string& name) const {
  if (const auto& set = GetTexture(name)) return *set;
  const ShaderProperty* p = shader_->FindProperty(name);
  return GetDefaultTexture(p ? p->defaultTexture : DefaultTexture::White);
}

Vec4 Material::GetTextureTransform(const std::string& name) const {
  const std::string st = name + "_ST";
  // Checked first because GetValue's zero fallback would mean a scale of 0, squeezing the texture
  // to a single point.
  if (values_.count(st) || shader_->FindProperty(st)) return GetValue(st);
  return Vec4(1, 1, 0, 0);  // no tiling, no offset
}

void Material::SetTextureScale(const std::string& name, Vec2 scale) {
  const Vec4 st = GetTextureTransform(name);
  // The setter replaces its own half and writes the other back: scale (2, 2) on (1, 1, 0.5, 0)
  // stores (2, 2, 0.5, 0).
  SetVector(name + "_ST", Vec4(scale, st.z, st.w));
}

void Material::SetTextureOffset(const std::string& name, Vec2 offset) {
  const Vec4 st = GetTextureTransform(name);
  SetVector(name + "_ST", Vec4(st.x, st.y, offset));
}

Vec2 Material::GetTextureScale(const std::string& name) const {
  const Vec4 st = GetTextureTransform(name);
  return {st.x, st.y};
}

Vec2 Material::GetTextureOffset(const std::string& name) const {
  const Vec4 st = GetTextureTransform(name);
  return {st.z, st.w};
}

void Material::EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }

void Material::DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }

bool Material::IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) > 0; }

}  // namespace engine

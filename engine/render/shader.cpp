/*
 * Looks up shader properties by name and supplies the fallback textures.
 */
#include "engine/render/shader.h"

#include "engine/render/texture.h"

namespace engine {

const ShaderProperty* Shader::FindProperty(const std::string& name) const {
  // The first match wins; the pointer refers into `properties`, so changing that vector can
  // invalidate it.
  for (const ShaderProperty& p : properties)
    if (p.name == name) return &p;
  return nullptr;
}

const Texture& GetDefaultTexture(DefaultTexture which) {
  // Built once, on the first call.
  static const Texture white = [] {
    Texture t(1, 1);
    t.Fill({255, 255, 255, 255});
    t.name = "white";
    return t;
  }();
  static const Texture black = [] {
    Texture t(1, 1);
    t.Fill({0, 0, 0, 255});
    t.name = "black";
    return t;
  }();
  return which == DefaultTexture::White ? white : black;
}

}  // namespace engine

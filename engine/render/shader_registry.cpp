/*
 * Keeps one name-to-shader map for the whole program, filled with the built-in shaders on first
 * use by whichever function below runs first. Registering therefore always comes after the
 * built-ins and can replace them.
 */
#include "engine/render/shader_registry.h"

#include <map>

#include "engine/render/shaders/shader_common.h"

namespace engine {
namespace {

using Registry = std::map<std::string, std::shared_ptr<const Shader>>;

Registry& GetRegistry() {
  static Registry registry = [] {
    std::vector<Shader> builtIn;
    shaders::AddUnlitShaders(builtIn);
    shaders::AddLitShaders(builtIn);
    shaders::AddLineShaders(builtIn);
    shaders::AddPaintShaders(builtIn);
    shaders::AddSpriteAndUiShaders(builtIn);
    Registry r;
    for (Shader& s : builtIn) {
      // Copied first, because the move on the next line empties s.
      const std::string name = s.name;
      r[name] = std::make_shared<const Shader>(std::move(s));
    }
    return r;
  }();
  return registry;
}

}  // namespace

std::shared_ptr<const Shader> FindShader(const std::string& name) {
  const Registry& r = GetRegistry();
  auto it = r.find(name);
  return it != r.end() ? it->second : nullptr;
}

void RegisterShader(Shader shader) {
  const std::string name = shader.name;
  // Replaces only the map entry: holders of the old shared pointer keep the old shader.
  GetRegistry()[name] = std::make_shared<const Shader>(std::move(shader));
}

std::vector<std::string> ShaderNames() {
  std::vector<std::string> names;
  // The map iterates in key order, which sorts the result.
  for (const auto& [name, shader] : GetRegistry()) names.push_back(name);
  return names;
}

}  // namespace engine

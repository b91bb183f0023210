/*
 * Reads friction and bounciness from a JSON file and registers that reader as the asset loader for
 * 2D physics materials. A path from a scene is checked first, then joined to the package folder
 * and loaded. Failures are logged: an unusable file gives nullptr, while a bad field only loses
 * its own value.
 */
#include "engine/physics2d/physics_material2d.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/platform/data_paths.h"

namespace engine {

// `out` holds the default on entry, so returning without writing keeps it. An absent field is
// silent; one of the wrong type is logged.
static void ReadFloat(const nlohmann::json& root, const char* field, float& out, const std::string& file) {
  if (!root.contains(field)) return;
  if (root[field].is_number()) out = root[field].get<float>();
  else LogError(file + ": " + field + ": expected a number; using " + std::to_string(out));
}

std::shared_ptr<PhysicsMaterial2D> LoadPhysicsMaterial2D(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    LogError(file.string() + ": cannot read the 2D physics material");
    return nullptr;
  }
  // With exceptions off, malformed text yields a discarded value, which is not an object, so the
  // next test covers both bad syntax and a wrong top-level type.
  const nlohmann::json root = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    LogError(file.string() + ": a 2D physics material is a JSON object");
    return nullptr;
  }
  auto material = std::make_shared<PhysicsMaterial2D>();
  ReadFloat(root, "friction", material->friction, file.string());
  ReadFloat(root, "bounciness", material->bounciness, file.string());
  return material;
}

// Asset paths come from scene files: keep them inside the package.
static bool IsPackagePath(const std::string& path) {
  // Looks for ".." anywhere, so a name such as "a..b.json" is refused too.
  return !path.empty() && path[0] != '/' && path.find("..") == std::string::npos;
}

void RegisterPhysicsMaterial2DLoader() {
  RegisterAssetLoader<PhysicsMaterial2D>([](const std::string& path) -> std::shared_ptr<PhysicsMaterial2D> {
    // Must come before the join below: with std::filesystem, joining an absolute path replaces the
    // package folder instead of extending it.
    if (!IsPackagePath(path)) {
      LogError("2D physics material \"" + path + "\" is not a relative path inside the package");
      return nullptr;
    }
    return LoadPhysicsMaterial2D(PackageDataPath() / path);
  });
}

}  // namespace engine

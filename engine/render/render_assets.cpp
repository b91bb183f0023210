/*
 * Loads textures, render textures, materials and meshes from package files and hooks the loaders
 * into the asset cache. JSON assets go through one reader that checks the path and the document's
 * shape, after which each loader validates its own fields. Problems are logged with file and
 * field; a wrong material property is skipped, while malformed vertex or triangle data or a bad
 * render texture size gives no asset. Materials fetch their textures as assets too, so loading one
 * material can load further files.
 */
#include "engine/render/render_assets.h"

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/platform/data_paths.h"
#include "engine/render/gltf_loader.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_registry.h"
#include "engine/render/texture_io.h"

namespace engine {
namespace {

using nlohmann::json;

void Report(const std::string& path, const std::string& field, const std::string& problem) {
  LogError("[Render] " + path + (field.empty() ? "" : ": \"" + field + "\"") + ": " + problem);
}

// Asset paths come from scene files: they must stay inside the package.
bool IsPackagePath(const std::string& path) {
  // The test for ".." looks at the whole string, so a file name such as "a..b.png" is refused too.
  if (!path.empty() && path[0] != '/' && path.find("..") == std::string::npos) return true;
  Report(path, "", "not a relative path inside the package");
  return false;
}

std::optional<json> ReadJson(const std::string& path) {
  if (!IsPackagePath(path)) return std::nullopt;
  std::ifstream in(PackageDataPath() / path);
  if (!in) {
    Report(path, "", "cannot be opened");
    return std::nullopt;
  }
  // With exceptions off, a syntax error gives a discarded value, which is not an object, so the
  // next check catches bad syntax and wrong top-level types alike.
  json doc = json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    Report(path, "", "is not a JSON object");
    return std::nullopt;
  }
  return doc;
}

// Up to four numbers from an array; missing ones keep `fallback`'s.
bool ReadVec4(const json& v, Vec4& out, Vec4 fallback) {
  // A failure at a later element leaves `out` partly overwritten, so callers use it only on true.
  // With the fallback (0, 0, 0, 1), [1, 0.5] gives (1, 0.5, 0, 1).
  if (!v.is_array() || v.empty() || v.size() > 4) return false;
  out = fallback;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    out[static_cast<int>(i)] = v[i].get<float>();
  }
  return true;
}

bool ReadHexColor(const std::string& s, Vec4& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  // Checking every digit first means std::stoi below cannot throw.
  for (size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  // Alpha stays 1 when only RGB is given: "#FF8000" has three channels and gives (1, 0.502, 0, 1).
  out = Vec4(1);
  const int channels = static_cast<int>(s.size() - 1) / 2;  // RGB or RGBA
  for (int i = 0; i < channels; ++i) out[i] = std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.f;
  return true;
}

// The extension picks the asset type, since each type has its own loader; a render texture comes
// back as a plain Texture pointer.
std::shared_ptr<const Texture> LoadTextureAsset(const std::string& path) {
  if (path.ends_with(".rendertexture")) return LoadAsset<RenderTexture>(path);
  return LoadAsset<Texture>(path);
}

// The JSON type picks the setter. Colours are tried before paths, so a string that is not a
// well-formed colour, such as "#FF", is looked up as a texture.
void ReadProperty(Material& m, const std::string& file, const std::string& name, const json& v) {
  Vec4 vector;
  if (v.is_number()) {
    m.SetFloat(name, v.get<float>());
  } else if (v.is_array() && ReadVec4(v, vector, Vec4(0, 0, 0, 1))) {
    m.SetVector(name, vector);
  } else if (v.is_string() && ReadHexColor(v.get<std::string>(), vector)) {
    m.SetVector(name, vector);
  } else if (v.is_string()) {
    if (auto texture = LoadTextureAsset(v.get<std::string>())) m.SetTexture(name, texture);
    else Report(file, name, "texture \"" + v.get<std::string>() + "\" could not be loaded");
  } else {
    Report(file, name, "expected a number, [x, y, z, w], \"#RRGGBB(AA)\" or a texture path");
  }
}

std::shared_ptr<Material> LoadMaterial(const std::string& path) {
  const auto doc = ReadJson(path);
  if (!doc) return nullptr;
  const std::string shaderName = doc->value("shader", "");
  auto shader = FindShader(shaderName);
  if (!shader) {
    Report(path, "shader", "no shader called \"" + shaderName + "\"; using \"Unlit/Color\"");
    // An unknown shader does not fail the material: the rest of the file is still applied on top
    // of the fallback.
    shader = FindShader("Unlit/Color");
  }
  auto m = std::make_shared<Material>(shader);
  m->name = path;
  if (doc->contains("renderQueue")) {
    if ((*doc)["renderQueue"].is_number_integer()) m->SetRenderQueue((*doc)["renderQueue"].get<int>());
    else Report(path, "renderQueue", "expected a whole number");
  }
  const json keywords = doc->value("keywords", json::array());
  // A bad entry is reported and the others still count.
  for (const json& k : keywords) {
    if (k.is_string()) m->EnableKeyword(k.get<std::string>());
    else Report(path, "keywords", "expected names");
  }
  const json properties = doc->value("properties", json::object());
  if (!properties.is_object()) Report(path, "properties", "expected an object of name: value");
  else
    for (const auto& [name, value] : properties.items()) ReadProperty(*m, path, name, value);
  return m;
}

// The arrays of `count` numbers under `field` (none when it is absent),
// each made into a T by `convert`; empty and reported when malformed.
template <class T, class Convert>
std::optional<std::vector<T>> ReadArrays(const json& doc, const char* field, size_t count, const std::string& path,
                                         Convert convert) {
  std::vector<T> out;
  const json items = doc.value(field, json::array());
  for (const json& item : items) {
    Vec4 v;
    // ReadVec4 accepts one to four numbers, so the exact size is checked as well: [1, 2] passes
    // the first test but is refused for vertices.
    if (!ReadVec4(item, v, Vec4(0, 0, 0, 1)) || item.size() != count) {
      Report(path, field, "expected arrays of " + std::to_string(count) + " numbers");
      return std::nullopt;
    }
    out.push_back(convert(v));
  }
  return out;
}

std::shared_ptr<Mesh> LoadMesh(const std::string& path) {
  if (path == "builtin/Quad") return std::make_shared<Mesh>(Mesh::Quad());
  // The part after '#' names a node inside the file, so it is cut off only for the extension test;
  // the glTF loader gets the full path.
  const std::string file = path.substr(0, path.find('#'));
  if (file.ends_with(".glb") || file.ends_with(".gltf")) return LoadGltfMeshAsset(path);
  const auto doc = ReadJson(path);
  if (!doc) return nullptr;
  auto vertices = ReadArrays<Vec3>(*doc, "vertices", 3, path, [](Vec4 v) { return Vec3(v); });
  auto uvs = ReadArrays<Vec2>(*doc, "uvs", 2, path, [](Vec4 v) { return Vec2(v); });
  auto colors = ReadArrays<Color>(*doc, "colors", 4, path, [](Vec4 v) { return Color{v.x, v.y, v.z, v.w}; });
  // All three arrays are read before giving up, so one load reports every malformed array among
  // them.
  if (!vertices || !uvs || !colors) return nullptr;
  std::vector<uint32_t> triangles;
  const json indices = doc->value("triangles", json::array());
  for (const json& i : indices) {
    // The index is compared as 64 bits before it is narrowed: 4294967296 would otherwise wrap to 0
    // and pass.
    if (!i.is_number_unsigned() || i.get<uint64_t>() >= vertices->size()) {
      Report(path, "triangles", "expected vertex indices below " + std::to_string(vertices->size()));
      return nullptr;
    }
    triangles.push_back(i.get<uint32_t>());
  }
  if (triangles.size() % 3 != 0) {
    Report(path, "triangles", "count is not a multiple of 3");
    return nullptr;
  }
  auto mesh = std::make_shared<Mesh>();
  // These sizes are compared before the vertices are moved out below, which would leave nothing to
  // compare with.
  const bool uvsFit = uvs->empty() || uvs->size() == vertices->size();
  const bool colorsFit = colors->empty() || colors->size() == vertices->size();
  if (!uvsFit) Report(path, "uvs", "not one per vertex; ignored");
  if (!colorsFit) Report(path, "colors", "not one per vertex; ignored");
  mesh->SetVertices(std::move(*vertices));
  if (uvsFit) mesh->SetUvs(std::move(*uvs));
  if (colorsFit) mesh->SetColors(std::move(*colors));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateBounds();
  mesh->name = path;
  return mesh;
}

std::shared_ptr<RenderTexture> LoadRenderTexture(const std::string& path) {
  const auto doc = ReadJson(path);
  if (!doc) return nullptr;
  const json width = doc->value("width", json()), height = doc->value("height", json());
  if (!width.is_number_unsigned() || !height.is_number_unsigned() || width.get<int>() <= 0 || height.get<int>() <= 0 ||
      width.get<int>() > 8192 || height.get<int>() > 8192) {
    Report(path, "width", "width and height must be whole numbers from 1 to 8192");
    return nullptr;
  }
  TextureFormat format = TextureFormat::RGBA8;
  const std::string f = doc->value("format", "RGBA8");
  if (f == "RGB8") format = TextureFormat::RGB8;
  else if (f == "R8") format = TextureFormat::R8;
  else if (f != "RGBA8") Report(path, "format", "unknown format \"" + f + "\"; using RGBA8");
  const std::string p = doc->value("renderPath", "Cpu");
  if (p != "Cpu" && p != "Gpu") Report(path, "renderPath", "expected \"Cpu\" or \"Gpu\"; using Cpu");
  auto texture = std::make_shared<RenderTexture>(width.get<int>(), height.get<int>(),
                                                 p == "Gpu" ? RenderPath::Gpu : RenderPath::Cpu, format);
  texture->name = path;
  return texture;
}

}  // namespace

void RegisterRenderAssetLoaders() {
  RegisterAssetLoader<Texture>([](const std::string& path) -> std::shared_ptr<Texture> {
    // Textures do not go through ReadJson, so the path is checked here.
    if (!IsPackagePath(path)) return nullptr;
    auto texture = LoadTextureDeferred((PackageDataPath() / path).string());
    if (!texture) return nullptr;
    texture->name = path;
    return std::make_shared<Texture>(std::move(*texture));
  });
  RegisterAssetLoader<RenderTexture>(LoadRenderTexture);
  RegisterAssetLoader<Material>(LoadMaterial);
  RegisterAssetLoader<Mesh>(LoadMesh);
}

}  // namespace engine

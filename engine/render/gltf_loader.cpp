/*
 * Turns glTF data, from memory or from package files, into engine meshes. tinygltf parses the
 * container; NodeWalker then descends from the root nodes, multiplying matrices on the way, and
 * for each node with a mesh a MeshBuilder merges the primitives into one Mesh with the node's
 * placement baked into the vertices. Vertex and index bytes are reached through ReadAccessor,
 * which checks their range first. Problems found during the walk are thrown as LoadError and
 * become an error text in LoadGltf, while LoadGltfMeshAsset logs the text and returns null.
 */
#include "engine/render/gltf_loader.h"

#include <tiny_gltf.h>

#include <cstring>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>

#include "engine/core/log.h"
#include "engine/platform/data_paths.h"

namespace engine {
namespace {

// glTF is right-handed with counter-clockwise front faces and texture rows
// from the top; the engine is left-handed with clockwise front faces and
// rows from the bottom. Mirroring x converts both handedness and winding;
// v becomes 1 − v.
Vec3 ToEngineSpace(const Vec3& p) { return {-p.x, p.y, p.z}; }

// Thrown through Fail and caught in LoadGltf, so the nested readers can give up at any depth
// without passing error codes back.
struct LoadError {
  std::string message;
};

[[noreturn]] void Fail(const std::string& message) { throw LoadError{message}; }

// The bytes of accessor `index`, checked: `components` numbers of type
// float per element (or `allowIndexTypes` for index accessors), every
// element inside its buffer view and the view inside its buffer.
struct AccessorView {
  // Points into the model's own buffer, so a view must not outlive the model.
  const uint8_t* data = nullptr;
  // `count` is in elements, `stride` in bytes from the start of one element to the start of the
  // next.
  size_t count = 0, stride = 0;
  int componentType = 0;
};

// Gives 0 for other types, but ReadAccessor rejects those before it asks for a size.
size_t ComponentSize(int type) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
    default: return 0;
  }
}

// Follows the chain from accessor to buffer view to buffer, checking each index before using it,
// then checks that the view fits its buffer and the elements fit the view. `what` opens each error
// message, so it should name the primitive and attribute.
AccessorView ReadAccessor(const tinygltf::Model& model, int index, int type, bool isIndices, const std::string& what) {
  if (index < 0 || static_cast<size_t>(index) >= model.accessors.size())
    Fail(what + ": no accessor " + std::to_string(index));
  const tinygltf::Accessor& a = model.accessors[index];
  if (a.sparse.isSparse) Fail(what + ": sparse accessors are not supported");
  if (a.type != type) Fail(what + ": accessor " + std::to_string(index) + " has the wrong element type");
  const bool typeOk = isIndices ? (a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                                   a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
                                   a.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
                                : a.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
  if (!typeOk) Fail(what + ": accessor " + std::to_string(index) + " has an unsupported component type");
  if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= model.bufferViews.size())
    Fail(what + ": accessor " + std::to_string(index) + " has no buffer view");
  const tinygltf::BufferView& view = model.bufferViews[a.bufferView];
  if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= model.buffers.size())
    Fail(what + ": buffer view " + std::to_string(a.bufferView) + " has no buffer");
  const std::vector<unsigned char>& buffer = model.buffers[view.buffer].data;
  // The first test makes the subtraction safe from wrapping, and the sum of offset and length,
  // which could overflow, is never formed.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset)
    Fail(what + ": buffer view " + std::to_string(a.bufferView) + " reaches past its buffer");
  // Callers ask for scalars and vectors only; anything that is not a scalar, VEC2 or VEC3 counts
  // as four components, so a matrix type would need its own case. A float VEC3 is 4 × 3 = 12
  // bytes.
  const size_t elementSize = ComponentSize(a.componentType) * static_cast<size_t>(type == TINYGLTF_TYPE_SCALAR ? 1
                                                                                  : type == TINYGLTF_TYPE_VEC2 ? 2
                                                                                  : type == TINYGLTF_TYPE_VEC3 ? 3
                                                                                                               : 4);
  // A stride of 0 means the elements are tightly packed; a larger one skips over interleaved
  // attributes.
  const size_t stride = view.byteStride ? view.byteStride : elementSize;
  if (stride < elementSize) Fail(what + ": byte stride is smaller than an element");
  if (a.count > 0) {
    // The last element needs only its own size, not a full stride: three float VEC3s at stride 16
    // and offset 0 span 16 × 2 + 12 = 44 bytes.
    const size_t span = a.byteOffset + stride * (a.count - 1) + elementSize;
    // `span` may have wrapped for huge values, so offset and count are each bounded by the view's
    // length as well; once both pass, the sum is exact and the last comparison can be relied on.
    if (a.byteOffset > view.byteLength || (a.count - 1) > (view.byteLength / stride) || span > view.byteLength)
      Fail(what + ": accessor " + std::to_string(index) + " reaches past its buffer view");
  }
  return {buffer.data() + view.byteOffset + a.byteOffset, a.count, stride, a.componentType};
}

template <class V, int N>
std::vector<V> ReadFloats(const AccessorView& view) {
  std::vector<V> out(view.count);
  for (size_t i = 0; i < view.count; ++i) {
    float v[N];
    // Copied rather than cast, because the offset and stride in the file need not be aligned for
    // float.
    std::memcpy(v, view.data + i * view.stride, sizeof v);
    for (int k = 0; k < N; ++k) out[i][k] = v[k];
  }
  return out;
}

// Widens an index to 32 bits. The default case is UNSIGNED_INT, the one type left once
// ReadAccessor has accepted the view as indices; `i` must be below view.count.
uint32_t ReadIndex(const AccessorView& view, size_t i) {
  const uint8_t* p = view.data + i * view.stride;
  switch (view.componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *p;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      uint16_t v;
      std::memcpy(&v, p, 2);
      return v;
    }
    default: {
      uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
  }
}

// A full matrix takes precedence over separate parts. Otherwise the parts combine as translation ×
// rotation × scale, so a point is scaled first and moved last; a missing part counts as identity.
glm::dmat4 LocalMatrix(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) return glm::make_mat4(node.matrix.data());
  glm::dmat4 m(1);
  if (node.translation.size() == 3)
    m = glm::translate(m, glm::dvec3(node.translation[0], node.translation[1], node.translation[2]));
  // glTF stores a quaternion as x, y, z, w while this constructor takes w first. Normalising keeps
  // a slightly off-length rotation from adding scale.
  if (node.rotation.size() == 4)
    m *= glm::mat4_cast(
        glm::normalize(glm::dquat(node.rotation[3], node.rotation[0], node.rotation[1], node.rotation[2])));
  if (node.scale.size() == 3) m = glm::scale(m, glm::dvec3(node.scale[0], node.scale[1], node.scale[2]));
  return m;
}

class MeshBuilder {
 public:
  MeshBuilder(const tinygltf::Model& model, const GltfLimits& limits) : model_(model), limits_(limits) {}

  // Appends every triangle primitive of mesh `meshIndex`, placed by `world`.
  void AddMesh(int meshIndex, const glm::dmat4& world, const std::string& what) {
    // The index is not checked here; NodeWalker::Visit has done so before calling.
    const tinygltf::Mesh& mesh = model_.meshes[meshIndex];
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale: with
    // scale (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
    const glm::dmat3 normalMatrix = glm::transpose(glm::inverse(glm::dmat3(world)));
    for (size_t p = 0; p < mesh.primitives.size(); ++p)
      AddPrimitive(mesh.primitives[p], world, normalMatrix, what + " primitive " + std::to_string(p));
  }

  // Moves the collected arrays into the mesh, so a builder is good for one Build.
  Mesh Build(const std::string& name) {
    Mesh mesh;
    mesh.SetVertices(std::move(vertices_));
    mesh.SetNormals(std::move(normals_));
    mesh.SetUvs(std::move(uvs_));
    mesh.SetColors(std::move(colors_));
    mesh.SetTriangles(std::move(triangles_));
    mesh.RecalculateBounds();
    mesh.name = name;
    return mesh;
  }

 private:
  void AddPrimitive(const tinygltf::Primitive& primitive, const glm::dmat4& world, const glm::dmat3& normalMatrix,
                    const std::string& what) {
    // A mode of −1 means the file gave none, and glTF's default is triangles.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
      Fail(what + ": only triangle lists are supported");
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) Fail(what + ": no POSITION attribute");
    const std::vector<Vec3> positions =
        ReadFloats<Vec3, 3>(ReadAccessor(model_, position->second, TINYGLTF_TYPE_VEC3, false, what + " POSITION"));
    const size_t base = vertices_.size();
    // `base` already passed this test for the earlier primitives, so the subtraction cannot wrap.
    // The limit covers all primitives of the mesh together: with a limit of 100 and 90 vertices
    // present, 11 more fail.
    if (positions.size() > limits_.maxVerticesPerMesh - base) Fail(what + ": more vertices than the limit");

    std::vector<Vec3> normals = ReadAttribute<Vec3, 3>(primitive, "NORMAL", TINYGLTF_TYPE_VEC3, positions.size(), what);
    std::vector<Vec2> uvs = ReadAttribute<Vec2, 2>(primitive, "TEXCOORD_0", TINYGLTF_TYPE_VEC2, positions.size(), what);
    std::vector<Vec4> colors = ReadAttribute<Vec4, 4>(primitive, "COLOR_0", TINYGLTF_TYPE_VEC4, positions.size(), what);
    const Vec4 baseColor = BaseColor(primitive.material);

    for (size_t i = 0; i < positions.size(); ++i) {
      // Placed in glTF space first and mirrored afterwards, because `world` is a glTF-space
      // matrix.
      vertices_.push_back(ToEngineSpace(Vec3(world * glm::dvec4(positions[i], 1))));
      // The fallback normal is already in engine space, so only normals from the file are
      // transformed and mirrored.
      const Vec3 n = normals.empty() ? Vec3(0, 0, -1) : Vec3(glm::normalize(normalMatrix * glm::dvec3(normals[i])));
      normals_.push_back(normals.empty() ? n : ToEngineSpace(n));
      uvs_.push_back(uvs.empty() ? Vec2(0) : Vec2(uvs[i].x, 1 - uvs[i].y));
      // The material's base colour is baked into the vertex colours, since the result carries no
      // material: 0.5 in the file times a factor of 0.8 is stored as 0.4.
      const Vec4 c = (colors.empty() ? Vec4(1) : colors[i]) * baseColor;
      colors_.push_back({c.x, c.y, c.z, c.w});
    }
    AddTriangles(primitive, positions.size(), base, what);
  }

  template <class V, int N>
  std::vector<V> ReadAttribute(const tinygltf::Primitive& primitive, const char* name, int type, size_t count,
                               const std::string& what) {
    // An absent attribute gives an empty vector, which AddPrimitive reads as a request for the
    // default. One that is present must match the position count, because both are walked with the
    // same index.
    const auto it = primitive.attributes.find(name);
    if (it == primitive.attributes.end()) return {};
    std::vector<V> values = ReadFloats<V, N>(ReadAccessor(model_, it->second, type, false, what + " " + name));
    if (values.size() != count) Fail(what + ": " + name + " is not one per position");
    return values;
  }

  void AddTriangles(const tinygltf::Primitive& primitive, size_t vertexCount, size_t base, const std::string& what) {
    // Without indices, each run of three vertices is one triangle, so the indices simply count up
    // from `base`.
    if (primitive.indices < 0) {
      if (vertexCount % 3 != 0) Fail(what + ": vertex count is not a multiple of 3");
      for (size_t i = 0; i < vertexCount; ++i) triangles_.push_back(static_cast<uint32_t>(base + i));
      return;
    }
    const AccessorView indices = ReadAccessor(model_, primitive.indices, TINYGLTF_TYPE_SCALAR, true, what + " indices");
    if (indices.count % 3 != 0) Fail(what + ": index count is not a multiple of 3");
    for (size_t i = 0; i < indices.count; ++i) {
      const uint32_t index = ReadIndex(indices, i);
      // Compared with this primitive's own vertex count before `base` is added, so an index cannot
      // reach into a neighbouring primitive. With base 8 and 4 vertices, index 3 becomes 11 and
      // index 4 fails.
      if (index >= vertexCount)
        Fail(what + ": index " + std::to_string(index) + " is past the " + std::to_string(vertexCount) + " vertices");
      triangles_.push_back(static_cast<uint32_t>(base + index));
    }
  }

  Vec4 BaseColor(int material) const {
    // A missing or out-of-range material gives white instead of failing the load, unlike a bad
    // accessor or node index.
    if (material < 0 || static_cast<size_t>(material) >= model_.materials.size()) return Vec4(1);
    const std::vector<double>& f = model_.materials[material].pbrMetallicRoughness.baseColorFactor;
    return f.size() == 4 ? Vec4(f[0], f[1], f[2], f[3]) : Vec4(1);
  }

  const tinygltf::Model& model_;
  const GltfLimits& limits_;
  std::vector<Vec3> vertices_, normals_;
  std::vector<Vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<uint32_t> triangles_;
};

// Walks the node tree depth first from the roots, one mesh per node with one.
class NodeWalker {
 public:
  NodeWalker(const tinygltf::Model& model, const GltfLimits& limits, std::vector<GltfMesh>& out)
      : model_(model), limits_(limits), out_(out) {}

  void Visit(int index, const glm::dmat4& parent, size_t depth) {
    if (index < 0 || static_cast<size_t>(index) >= model_.nodes.size()) Fail("no node " + std::to_string(index));
    // Depth keeps rising around a cycle, so this test is also what ends the recursion there. Roots
    // start at depth 0.
    if (depth > limits_.maxNodeDepth) Fail("the node hierarchy is deeper than the limit or has a cycle");
    const tinygltf::Node& node = model_.nodes[index];
    const glm::dmat4 world = parent * LocalMatrix(node);
    if (node.mesh >= 0) {
      if (static_cast<size_t>(node.mesh) >= model_.meshes.size())
        Fail("node " + std::to_string(index) + ": no mesh " + std::to_string(node.mesh));
      // This is the name LoadGltfMeshAsset compares with the part after "#".
      const std::string name = !node.name.empty() ? node.name : model_.meshes[node.mesh].name;
      // A fresh builder per node means a mesh used by two nodes is built twice, each copy with its
      // own placement, and the vertex limit applies to each copy.
      MeshBuilder builder(model_, limits_);
      builder.AddMesh(node.mesh, world, "node \"" + name + "\"");
      out_.push_back({name, builder.Build(name)});
    }
    // Children are visited whether or not this node has a mesh, so plain grouping nodes still pass
    // their transform down.
    for (int child : node.children) Visit(child, world, depth + 1);
  }

 private:
  const tinygltf::Model& model_;
  const GltfLimits& limits_;
  std::vector<GltfMesh>& out_;
};

// Only one scene is loaded: the default one, or the first if the default is unset or out of range.
std::vector<int> RootNodes(const tinygltf::Model& model) {
  if (!model.scenes.empty()) {
    const size_t scene = model.defaultScene >= 0 && static_cast<size_t>(model.defaultScene) < model.scenes.size()
                             ? static_cast<size_t>(model.defaultScene)
                             : 0;
    return model.scenes[scene].nodes;
  }
  // With no scenes, the roots are the nodes that no other node lists as a child. Out-of-range
  // children are passed over here; Visit reports them if it reaches the parent.
  std::vector<bool> isChild(model.nodes.size(), false);
  for (const tinygltf::Node& n : model.nodes)
    for (int c : n.children)
      if (c >= 0 && static_cast<size_t>(c) < isChild.size()) isChild[c] = true;
  std::vector<int> roots;
  for (size_t i = 0; i < model.nodes.size(); ++i)
    if (!isChild[i]) roots.push_back(static_cast<int>(i));
  return roots;
}

// The loader's file access: external buffers through the caller's reader
// only (no expansion of "~" or environment variables, no writing).
struct FileAccess {
  // A reference to the caller's function, so this struct may be used only while LoadGltf is
  // running.
  const GltfReadFile& readFile;
  size_t maxBytes;
};

// tinygltf calls this for files the model refers to; `user` is the FileAccess that LoadGltf
// registered. An empty reader means no external files are accepted, and the text in `err` ends up
// in the load result.
bool ReadExternal(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user) {
  const auto* access = static_cast<const FileAccess*>(user);
  if (!access->readFile) {
    *err = "external file \"" + path + "\" is not allowed here";
    return false;
  }
  auto bytes = access->readFile(path, access->maxBytes);
  if (!bytes) {
    *err = "external file \"" + path + "\" cannot be read (missing, outside the package or too large)";
    return false;
  }
  *out = std::move(*bytes);
  return true;
}

// Answering yes to every path leaves the decision to ReadExternal, which can give a proper reason
// for a refusal.
bool ExternalExists(const std::string&, void*) { return true; }
std::string KeepPath(const std::string& path, void*) { return path; }
bool RefuseWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
  *err = "writing is not allowed";
  return false;
}
// Images are not used: keep them unread.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;
}

// Package files only: relative, no "..", below the size limit.
std::optional<std::vector<uint8_t>> ReadPackageFile(const std::string& path, size_t maxBytes) {
  // The test is for ".." anywhere in the path, so a name such as "a..b.bin" is refused too.
  if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return std::nullopt;
  // Opened at the end so that tellg gives the size, which is compared with the limit before any
  // memory is allocated.
  std::ifstream in(PackageDataPath() / path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<size_t>(size) > maxBytes) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), size);
  // A short read sets the stream's fail state, so a partly filled buffer is not returned.
  if (!in) return std::nullopt;
  return bytes;
}

// Keeps the trailing slash so the result can be joined directly: "models/a.gltf" gives "models/",
// and "a.gltf" gives an empty string.
std::string Folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

GltfLoadResult LoadGltf(std::span<const uint8_t> bytes, const std::string& name, GltfReadFile readFile,
                        const GltfLimits& limits) {
  GltfLoadResult result;
  // Drops meshes finished before the failure, so a result with an error carries none.
  const auto fail = [&](const std::string& message) {
    result.meshes.clear();
    result.error = name + ": " + message;
    return result;
  };
  if (bytes.size() > limits.maxFileBytes) return fail("larger than " + std::to_string(limits.maxFileBytes) + " bytes");
  FileAccess access{readFile, limits.maxFileBytes};
  tinygltf::TinyGLTF reader;
  reader.SetImageLoader(SkipImage, nullptr);
  reader.SetFsCallbacks({ExternalExists, KeepPath, ReadExternal, RefuseWrite, &access});
  tinygltf::Model model;
  std::string err, warn;
  // The name alone selects the parser: a lower-case ".glb" ending means binary, anything else is
  // read as JSON text.
  const bool binary = name.ends_with(".glb");
  const bool read =
      binary ? reader.LoadBinaryFromMemory(&model, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size()), "")
             : reader.LoadASCIIFromString(&model, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                          static_cast<unsigned>(bytes.size()), "");
  if (!read) return fail(err.empty() ? "not a glTF 2.0 file" : err);
  try {
    NodeWalker walker(model, limits, result.meshes);
    // Meshes from all roots are added to the same result, in the order they are visited.
    for (int root : RootNodes(model)) walker.Visit(root, glm::dmat4(1), 0);
  } catch (const LoadError& e) {
    return fail(e.message);
  }
  return result;
}

GltfLoadResult LoadGltfFile(const std::string& path, const GltfLimits& limits) {
  const auto bytes = ReadPackageFile(path, limits.maxFileBytes);
  if (!bytes) {
    GltfLoadResult result;
    result.error = path + ": cannot be read (missing, outside the package or larger than the limit)";
    return result;
  }
  // External buffers are read relative to the file's folder.
  const std::string folder = Folder(path);
  // The callback may capture `folder` by reference because it is used only during this call. It
  // gets the same size limit, applied to each external file separately.
  return LoadGltf(
      *bytes, path,
      [&folder](const std::string& relative, size_t maxBytes) { return ReadPackageFile(folder + relative, maxBytes); },
      limits);
}

// Takes "file" or "file#mesh": "car.glb#wheel" loads car.glb and picks the mesh named "wheel".
// With no "#", or nothing after it, all the file's meshes are joined into one.
std::shared_ptr<Mesh> LoadGltfMeshAsset(const std::string& assetPath) {
  const size_t hash = assetPath.find('#');
  // When there is no "#", `hash` is npos and substr returns the whole path.
  const std::string file = assetPath.substr(0, hash);
  const std::string part = hash == std::string::npos ? "" : assetPath.substr(hash + 1);
  GltfLoadResult loaded = LoadGltfFile(file);
  if (!loaded.ok()) {
    LogError("[Render] " + loaded.error);
    return nullptr;
  }
  if (!part.empty()) {
    // If several meshes share the name, the first one in visiting order is returned.
    for (GltfMesh& m : loaded.meshes)
      if (m.name == part) {
        m.mesh.name = assetPath;
        return std::make_shared<Mesh>(std::move(m.mesh));
      }
    LogError("[Render] " + file + ": no mesh called \"" + part + "\"");
    return nullptr;
  }
  // The whole file as one mesh.
  std::vector<Vec3> vertices, normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<uint32_t> triangles;
  for (const GltfMesh& m : loaded.meshes) {
    // Each mesh's indices count from its own first vertex, so they are shifted by what is already
    // stored: after a mesh of 24 vertices, index 0 of the next becomes 24.
    const uint32_t base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), m.mesh.Vertices().begin(), m.mesh.Vertices().end());
    // MeshBuilder writes a normal, a UV and a colour for every vertex, defaults included, so the
    // joined arrays stay equal in length.
    normals.insert(normals.end(), m.mesh.Normals().begin(), m.mesh.Normals().end());
    uvs.insert(uvs.end(), m.mesh.Uvs().begin(), m.mesh.Uvs().end());
    colors.insert(colors.end(), m.mesh.Colors().begin(), m.mesh.Colors().end());
    for (uint32_t i : m.mesh.Triangles()) triangles.push_back(base + i);
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUvs(std::move(uvs));
  mesh->SetColors(std::move(colors));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateBounds();
  mesh->name = assetPath;
  return mesh;
}

}  // namespace engine

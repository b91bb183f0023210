// glTF meshes: the generator's models load with the right shape, frame and
// texture coordinates; the node hierarchy and base colours are baked in;
// damaged and hostile files are refused with a message naming the file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/platform/data_paths.h"
#include "engine/render/gltf_loader.h"
#include "engine/render/render_assets.h"

using namespace engine;
using nlohmann::json;

namespace {

// A file that cannot be opened yields an empty vector instead of an error, because the iterator of
// a failed stream equals the end iterator at once. Callers therefore assert the size before they
// use the bytes.
std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const std::string kHouse = std::string(DG_SOURCE_DIR) + "/content/Models/house.glb";

// The pointer refers into r.meshes, so the load result must outlive it. The first mesh with the
// name wins, and an unknown name gives null, which the caller checks before it dereferences.
const GltfMesh* Find(const GltfLoadResult& r, const std::string& name) {
  for (const GltfMesh& m : r.meshes)
    if (m.name == name) return &m;
  return nullptr;
}

// The wall tile is a 0.96 × 0.96 × 0.1 slab; its face towards the viewer
// (z = −0.05) maps the texture with u along +x and v along +y, and its
// triangles are clockwise as the viewer sees them (the engine's front).
TEST(GltfModel, GeneratedTileHasItsShapeFrameAndTextureCoordinates) {
  const std::vector<uint8_t> bytes = ReadBytes(kHouse);
  ASSERT_FALSE(bytes.empty()) << "run tools/models/make_models.py";
  const GltfLoadResult house = LoadGltf(bytes, "house.glb");
  ASSERT_TRUE(house.ok()) << house.error;
  const GltfMesh* tile = Find(house, "Tile");
  ASSERT_NE(tile, nullptr);
  const Mesh& mesh = tile->mesh;
  EXPECT_EQ(mesh.VertexCount(), 24u) << "six faces of four vertices each (flat shading)";
  EXPECT_EQ(mesh.Triangles().size(), 36u);
  EXPECT_NEAR(glm::length(mesh.GetBounds().center), 0, 1e-6f);
  EXPECT_NEAR(mesh.GetBounds().extents.x, 0.48f, 1e-6f);
  EXPECT_NEAR(mesh.GetBounds().extents.y, 0.48f, 1e-6f);
  EXPECT_NEAR(mesh.GetBounds().extents.z, 0.05f, 1e-6f);

  // Position alone does not pick out the front face. With flat shading each of its four corners
  // appears three times, once per adjoining face, so twelve vertices lie at z = −0.05. The normal
  // test keeps the four that point towards the viewer.
  int frontVertices = 0;
  for (size_t i = 0; i < mesh.VertexCount(); ++i) {
    const Vec3 p = mesh.Vertices()[i];
    if (std::abs(p.z + 0.05f) > 1e-6f || mesh.Normals()[i].z > -0.5f) continue;
    ++frontVertices;
    // The tile is centred, so x = −0.48 gives −0.5 + 0.5 = 0 and x = +0.48 gives 1. The same holds
    // for y and v.
    EXPECT_NEAR(mesh.Uvs()[i].x, p.x / 0.96f + 0.5f, 1e-6f) << "u runs along +x";
    EXPECT_NEAR(mesh.Uvs()[i].y, p.y / 0.96f + 0.5f, 1e-6f) << "v runs up";
  }
  EXPECT_EQ(frontVertices, 4);

  const auto t = mesh.Triangles();
  const auto v = mesh.Vertices();
  // The slab is centred on the origin, so a triangle's centre has a positive component along its
  // outward normal, and a positive dot product means the cross product points outwards. On the
  // front face, corners lower left, upper left, upper right run clockwise for the viewer, and
  // their edges (0, 1, 0) and (1, 1, 0) cross to (0, 0, −1), towards the viewer.
  for (size_t k = 0; k < t.size(); k += 3) {
    const Vec3 n = glm::cross(v[t[k + 1]] - v[t[k]], v[t[k + 2]] - v[t[k]]);
    const Vec3 centre = (v[t[k]] + v[t[k + 1]] + v[t[k + 2]]) / 3.0f;
    EXPECT_GT(glm::dot(n, centre), 0) << "triangle " << k / 3 << " faces outwards with clockwise winding";
  }
}

// Packs three bytes into 24 bits and emits them as four 6-bit characters. Bytes missing from the
// last group count as zero and their characters become '='. The 68-byte triangle buffer leaves two
// bytes over, so it ends in a single '='.
std::string Base64(const std::vector<uint8_t>& in) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < in.size(); i += 3) {
    const uint32_t n = (in[i] << 16) | ((i + 1 < in.size() ? in[i + 1] : 0) << 8) | (i + 2 < in.size() ? in[i + 2] : 0);
    out += abc[(n >> 18) & 63];
    out += abc[(n >> 12) & 63];
    out += i + 1 < in.size() ? abc[(n >> 6) & 63] : '=';
    out += i + 2 < in.size() ? abc[n & 63] : '=';
  }
  return out;
}

// Copies the raw bytes in host order, which matches glTF's little-endian buffers on a
// little-endian machine. Callers name T explicitly: with literals such as 0 and 1 it would
// otherwise be deduced as int and store integers where floats are expected.
template <class T>
void Append(std::vector<uint8_t>& out, std::initializer_list<T> values) {
  for (T v : values) {
    uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    out.insert(out.end(), b, b + sizeof(T));
  }
}

// One triangle (positions, UVs, 16-bit indices) on node "Child" under node
// "Parent": the parent moves by (1, 2, 3) in glTF's frame, the child turns
// 90° about +z and scales by 2. Base colour (0.5, 0.25, 1, 1).
json TriangleGltf(std::initializer_list<uint16_t> indices = {0, 1, 2, 0}) {
  // The order of the three appends fixes the byteOffset values 0, 36 and 60 in the buffer views
  // below. A change to one block's size has to be carried into those offsets and lengths.
  std::vector<uint8_t> buffer;
  Append<float>(buffer, {0, 0, 0, 1, 0, 0, 0, 1, 0});  // 36 bytes of positions
  Append<float>(buffer, {0, 0, 1, 0, 0, 1});           // 24 bytes of UVs
  // Four 16-bit values are stored, but the view spans 6 bytes and the accessor counts 3, so the
  // fourth is never an index. It rounds the buffer up to 68 bytes, a multiple of four.
  Append<uint16_t>(buffer, indices);                   // 6 bytes of indices + padding
  // glTF stores a quaternion as x, y, z, w. A 90° turn about z has z = sin 45° and w = cos 45°,
  // both √0.5.
  const float s = std::sqrt(0.5f);
  // nlohmann::json reads a braced list as an object when each element is a pair starting with a
  // string, and as an array otherwise. The extra brace levels around single entries keep them
  // arrays of one object.
  return json{
      {"asset", {{"version", "2.0"}}},
      {"scene", 0},
      {"scenes", {{{"nodes", {0}}}}},
      {"nodes",
       {{{"name", "Parent"}, {"translation", {1, 2, 3}}, {"children", {1}}},
        {{"name", "Child"}, {"mesh", 0}, {"rotation", {0, 0, s, s}}, {"scale", {2, 2, 2}}}}},
      {"meshes",
       {{{"name", "Tri"},
         {"primitives", {{{"attributes", {{"POSITION", 0}, {"TEXCOORD_0", 1}}}, {"indices", 2}, {"material", 0}}}}}}},
      {"materials", {{{"pbrMetallicRoughness", {{"baseColorFactor", {0.5, 0.25, 1, 1}}}}}}},
      {"accessors",
       {{{"bufferView", 0},
         {"componentType", 5126},
         {"count", 3},
         {"type", "VEC3"},
         {"min", {0, 0, 0}},
         {"max", {1, 1, 0}}},
        {{"bufferView", 1}, {"componentType", 5126}, {"count", 3}, {"type", "VEC2"}},
        {{"bufferView", 2}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
      {"bufferViews",
       {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
        {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 24}},
        {{"buffer", 0}, {"byteOffset", 60}, {"byteLength", 6}}}},
      {"buffers",
       {{{"byteLength", buffer.size()}, {"uri", "data:application/octet-stream;base64," + Base64(buffer)}}}}};
}

// The span only borrows the text, so the string has to stay alive in a local until LoadGltf
// returns. The name passed here is the prefix the error checks look for.
GltfLoadResult LoadJson(const json& doc, const GltfLimits& limits = {}) {
  const std::string text = doc.dump();
  return LoadGltf(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), "tri.gltf", nullptr, limits);
}

TEST(GltfModel, NodeTransformsAndBaseColourAreBakedIntoTheMesh) {
  const GltfLoadResult r = LoadJson(TriangleGltf());
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_EQ(r.meshes.size(), 1u);
  // The mesh takes the name of its node, not the name "Tri" of the glTF mesh.
  EXPECT_EQ(r.meshes[0].name, "Child");
  const Mesh& m = r.meshes[0].mesh;
  ASSERT_EQ(m.VertexCount(), 3u);
  // glTF point p → translate(1, 2, 3) · rotate z 90° · scale 2, then x mirrored.
  const Vec3 expected[] = {{-1, 2, 3}, {-1, 4, 3}, {1, 2, 3}};
  // Second vertex: (1, 0, 0) scales to (2, 0, 0), turns to (0, 2, 0), moves to (1, 4, 3) and
  // mirrors to (−1, 4, 3). The turn uses a rounded √0.5, hence the tolerance, while the colour's
  // components are exact in binary and are compared exactly.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(glm::distance(m.Vertices()[i], expected[i]), 0, 1e-5f) << i;
    EXPECT_EQ(m.Colors()[i], (Color{0.5f, 0.25f, 1, 1})) << i;
  }
  EXPECT_EQ(m.Uvs()[1], Vec2(1, 1)) << "glTF's v = 0 (top row) is the engine's v = 1";
  EXPECT_EQ(m.Uvs()[2], Vec2(0, 0));
  // Mirroring x turns glTF's counter-clockwise front faces into clockwise ones, which is the
  // engine's front, so the indices must keep their order. Swapping two of them as well would turn
  // the triangle's back to the viewer.
  EXPECT_EQ(std::vector<uint32_t>(m.Triangles().begin(), m.Triangles().end()), (std::vector<uint32_t>{0, 1, 2}));
}

// Damaged or hostile files: each is refused with the file's name and a
// message saying what is wrong, and gives no mesh.
TEST(GltfModel, DamagedFilesAreRefusedWithAMessage) {
  // Each damage edits one thing in a valid document, so the refusal can be traced to it. A count
  // of 4 positions, for example, needs 4 · 12 = 48 bytes from a view of 36.
  struct Case {
    const char* what;
    std::function<void(json&)> damage;
    const char* message;  // a part of the expected error
  } cases[] = {
      {"index past the vertices",
       [](json& d) {
         // The indices sit inside the base64 buffer, out of reach of a JSON edit, so this case
         // rebuilds the whole document with index 7.
         d = TriangleGltf({0, 1, 7, 0});
       },
       "past the 3 vertices"},
      {"accessor past its view", [](json& d) { d["accessors"][0]["count"] = 4; }, "reaches past its buffer view"},
      {"view past its buffer", [](json& d) { d["bufferViews"][1]["byteLength"] = 4000; }, ""},
      {"no such accessor", [](json& d) { d["meshes"][0]["primitives"][0]["indices"] = 9; }, ""},
      {"positions as integers", [](json& d) { d["accessors"][0]["componentType"] = 5125; }, ""},
      {"index count not whole triangles", [](json& d) { d["accessors"][2]["count"] = 2; }, "multiple of 3"},
      {"lines instead of triangles", [](json& d) { d["meshes"][0]["primitives"][0]["mode"] = 1; }, "triangle"},
      {"node cycle", [](json& d) { d["nodes"][1]["children"] = {0}; }, "cycle"},
      {"node without its mesh", [](json& d) { d["nodes"][1]["mesh"] = 5; }, ""},
      {"UVs not one per position", [](json& d) { d["accessors"][1]["count"] = 2; }, "one per position"},
      {"sparse accessor",
       [](json& d) {
         d["accessors"][0]["sparse"] = {
             {"count", 1}, {"indices", {{"bufferView", 2}, {"componentType", 5123}}}, {"values", {{"bufferView", 0}}}};
       },
       ""},
      {"external buffer", [](json& d) { d["buffers"][0]["uri"] = "../../secret.bin"; }, ""},
      {"not glTF 2.0", [](json& d) { d["asset"]["version"] = 7; }, ""},
  };
  // Without this check the cases below could pass for a reason that has nothing to do with their
  // damage.
  ASSERT_TRUE(LoadJson(TriangleGltf()).ok()) << "the undamaged file loads";
  for (const Case& c : cases) {
    // A fresh document for each case keeps one case's damage out of the next.
    json doc = TriangleGltf();
    c.damage(doc);
    const GltfLoadResult r = LoadJson(doc);
    EXPECT_FALSE(r.ok()) << c.what;
    EXPECT_TRUE(r.meshes.empty()) << c.what;
    // Searching backwards from position 0 can only match at the start, so this tests that the
    // message begins with the file name.
    EXPECT_EQ(r.error.rfind("tri.gltf: ", 0), 0u) << c.what << ": " << r.error;
    EXPECT_NE(r.error.find(c.message), std::string::npos) << c.what << ": " << r.error;
  }
}

TEST(GltfModel, TruncatedAndOversizedBinariesAreRefused) {
  const std::vector<uint8_t> bytes = ReadBytes(kHouse);
  // Also guards the fixed lengths below, which must lie inside the data, and makes the 1000-byte
  // limit further down smaller than the file.
  ASSERT_GT(bytes.size(), 1000u);
  // A GLB has a 12-byte header followed by chunks with 8-byte headers. The cuts fall before and
  // inside the header, right after it, after the first chunk header, 7 bytes into that chunk,
  // halfway, and one byte before the end.
  for (size_t length :
       {size_t(0), size_t(4), size_t(11), size_t(12), size_t(20), size_t(27), bytes.size() / 2, bytes.size() - 1}) {
    const GltfLoadResult r = LoadGltf(std::span(bytes.data(), length), "house.glb");
    EXPECT_FALSE(r.ok()) << length;
    EXPECT_EQ(r.error.rfind("house.glb: ", 0), 0u) << r.error;
  }
  GltfLimits small;
  small.maxFileBytes = 1000;
  const GltfLoadResult big = LoadGltf(bytes, "house.glb", nullptr, small);
  EXPECT_FALSE(big.ok());
  EXPECT_NE(big.error.find("larger than"), std::string::npos) << big.error;
  // The intact file breaks this limit, since its tile alone has 24 vertices.
  GltfLimits fewVertices;
  fewVertices.maxVerticesPerMesh = 10;
  EXPECT_NE(LoadGltf(bytes, "house.glb", nullptr, fewVertices).error.find("limit"), std::string::npos);
}

// The fuzz target's property (tools/fuzz/gltf_fuzz.cpp) over a fixed set
// of byte mutations of a generated model: each damaged file is refused
// with its name, or loads meshes whose indices stay inside their vertices.
TEST(GltfModel, RandomByteDamageIsRefusedOrLoadsConsistentMeshes) {
  const std::vector<uint8_t> original = ReadBytes(std::string(DG_SOURCE_DIR) + "/content/Models/painter.glb");
  ASSERT_GT(original.size(), 100u);
  uint64_t state = 12345;
  // A linear congruential generator with a fixed seed, so a failing round can be repeated. The
  // shift drops the low bits, which repeat with short periods when the modulus is a power of two.
  const auto next = [&state] { return state = state * 6364136223846793005ull + 1442695040888963407ull, state >> 33; };
  int refused = 0;
  for (int round = 0; round < 1500; ++round) {
    std::vector<uint8_t> bytes = original;
    // Makes one to eight writes. A write may hit the same place twice or store the value already
    // there, so a round can leave the model intact, and loading successfully is a valid outcome.
    for (int k = 0, n = 1 + static_cast<int>(next() % 8); k < n; ++k)
      bytes[next() % bytes.size()] = static_cast<uint8_t>(next());
    const GltfLoadResult r = LoadGltf(bytes, "painter.glb");
    if (!r.ok()) {
      ++refused;
      EXPECT_EQ(r.error.rfind("painter.glb: ", 0), 0u) << r.error;
      continue;
    }
    for (const GltfMesh& m : r.meshes)
      for (uint32_t i : m.mesh.Triangles()) ASSERT_LT(i, m.mesh.VertexCount()) << "round " << round;
  }
  EXPECT_GT(refused, 0) << "some damage lands in the JSON chunk or the header";
}

// Scenes name one mesh of a file with "#Name"; the whole file is one mesh.
TEST(GltfModel, AssetPathsPickOneNodeOrTheWholeFile) {
  // The data path must be set before relative asset paths are loaded, and the cache is emptied so
  // that nothing loaded earlier answers for these files.
  SetPackageDataPath(std::string(DG_SOURCE_DIR) + "/content");
  RegisterRenderAssetLoaders();
  ClearAssetCache();
  const auto tile = LoadAsset<Mesh>("Models/house.glb#Tile");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->VertexCount(), 24u);
  const auto door = LoadAsset<Mesh>("Models/house.glb#Door");
  ASSERT_NE(door, nullptr);
  EXPECT_NE(door->VertexCount(), tile->VertexCount());
  const auto whole = LoadAsset<Mesh>("Models/house.glb");
  ASSERT_NE(whole, nullptr);
  // The sum is exceeded strictly, so the whole file holds more than these two parts.
  EXPECT_GT(whole->VertexCount(), tile->VertexCount() + door->VertexCount());
  EXPECT_EQ(LoadAsset<Mesh>("Models/house.glb#NoSuchPart"), nullptr);
  EXPECT_EQ(LoadAsset<Mesh>("Models/missing.glb#Tile"), nullptr);
  // Followed from the data path, this would lead back to the existing house file, so the null
  // comes from the path's form and not from a missing file.
  EXPECT_EQ(LoadAsset<Mesh>("../content/Models/house.glb"), nullptr);
  ClearAssetCache();
}

}  // namespace

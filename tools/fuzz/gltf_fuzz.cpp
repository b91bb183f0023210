// libFuzzer target for the glTF loader: any input, read as a ".glb" and as
// a ".gltf", must either be refused with a message naming the file or give
// meshes whose triangles index their own vertices and whose attribute
// arrays match the positions. Crashes, sanitizer reports and allocations
// over the fuzzer's limit are faults. Built and run by fuzz.sh.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/render/gltf_loader.h"

namespace {

bool Consistent(const engine::GltfLoadResult& r, const std::string& name) {
  if (!r.ok()) return r.meshes.empty() && r.error.rfind(name + ": ", 0) == 0;
  for (const engine::GltfMesh& m : r.meshes) {
    const size_t n = m.mesh.VertexCount();
    if (m.mesh.Triangles().size() % 3 != 0) return false;
    for (uint32_t i : m.mesh.Triangles())
      if (i >= n) return false;
    if (m.mesh.Normals().size() != n || m.mesh.Uvs().size() != n || m.mesh.Colors().size() != n) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  for (const char* name : {"fuzz.glb", "fuzz.gltf"})
    if (!Consistent(engine::LoadGltf(bytes, name), name)) std::abort();
  return 0;
}

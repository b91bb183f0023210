#pragma once
// Meshes from glTF 2.0 files: ".glb" (binary, one embedded buffer) and
// ".gltf" (JSON with its buffers beside it in the package, or as data URIs).
//
// What is read: each node's mesh, with positions, normals, texture
// coordinates (TEXCOORD_0), indexed or plain triangle lists, vertex colours
// (COLOR_0, float) and the base colour factor of the primitive's material,
// which multiplies into the vertex colours, so one white lit material shows
// a many-coloured model. Node transforms (matrix or translation, rotation,
// scale) are combined down the hierarchy and baked into the positions and
// normals: a node's mesh comes out where the file places it.
//
// Meshes are named after their nodes (the node's mesh name when the node has
// none). A scene file names one of them with "Models/hand.glb#Nail1"; the
// path alone merges every mesh of the file into one.
//
// Everything read is checked: accessor ranges against their buffers, index
// values against the vertex count, counts and file sizes against the limits
// below. A file that fails gives an error naming the file and the fault,
// never a crash. Textures, skins, morph targets, animations and cameras are
// ignored; non-triangle primitives and sparse accessors are refused.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

struct GltfLimits {
  size_t maxFileBytes = 32u << 20;  // the file and each external buffer
  size_t maxVerticesPerMesh = 1u << 20;
  size_t maxNodeDepth = 64;  // deeper (or cyclic) hierarchies are refused
};

struct GltfMesh {
  std::string name;  // the node's name
  Mesh mesh;
};

struct GltfLoadResult {
  std::vector<GltfMesh> meshes;  // in node order, depth first from the scene's roots
  std::string error;             // empty when the file was read
  bool ok() const { return error.empty(); }
};

// Reads `bytes`, the content of the file `name` (its extension picks binary
// or JSON). External buffers of a ".gltf" are read through `readFile` with
// a path relative to the file's folder; a null `readFile` refuses them.
using GltfReadFile =
    std::function<std::optional<std::vector<uint8_t>>(const std::string& relativePath, size_t maxBytes)>;
GltfLoadResult LoadGltf(std::span<const uint8_t> bytes, const std::string& name, GltfReadFile readFile = nullptr,
                        const GltfLimits& limits = {});

// Reads the package file `path` (relative to the package data folder);
// external buffers must lie inside the package too.
GltfLoadResult LoadGltfFile(const std::string& path, const GltfLimits& limits = {});

// The mesh "file#Name" of a package file, or the whole file merged when
// there is no "#Name"; null (and an error logged naming the file) when the
// file cannot be read or holds no such mesh.
std::shared_ptr<Mesh> LoadGltfMeshAsset(const std::string& assetPath);

}  // namespace engine

#pragma once
// GPU copies of CPU-side render data for the GL back end: compiled shader
// programs (one per shader and keyword set), textures and meshes uploaded
// when their version changes, and framebuffers for render targets. Entries
// not used for a while are released, so destroyed textures and meshes do
// not leak GPU memory. Internal to the GL back end.
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct GlProgram {
  GLuint id = 0;
  std::unordered_map<std::string, GLint> uniforms;
  GLint Uniform(const std::string& name);
};

struct GlMesh {
  GLuint vao = 0;
  GLuint buffers[5] = {0, 0, 0, 0, 0};  // positions, normals, uvs, colours, indices
  GLsizei indexCount = 0;
  bool hasNormals = false, hasUvs = false, hasColors = false;
};

struct GlFramebuffer {
  GLuint fbo = 0, color = 0, depth = 0;
  int width = 0, height = 0;
};

class GlResources {
 public:
  ~GlResources();
  // Null when the program does not compile (logged once with the log).
  GlProgram* Program(const Material& material);
  GLuint Texture(const engine::Texture& texture);
  const GlMesh& Mesh(const engine::Mesh& mesh);
  // A framebuffer with colour and depth of the given size, kept per key.
  const GlFramebuffer& Framebuffer(const void* key, int width, int height);
  // Ends a frame: releases what was not used for the last few frames.
  void EndFrame();

 private:
  template <class T>
  struct Entry {
    T value;
    uint64_t version = 0;
    uint64_t lastUsed = 0;
  };

  std::map<std::string, GlProgram> programs_;  // failed ones have id 0
  std::unordered_map<const void*, Entry<GLuint>> textures_;
  std::unordered_map<const void*, Entry<GlMesh>> meshes_;
  std::unordered_map<const void*, Entry<GlFramebuffer>> framebuffers_;
  uint64_t frame_ = 1;
};

}  // namespace engine

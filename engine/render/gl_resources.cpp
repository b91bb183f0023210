/*
 * Caches the GL objects made from CPU-side render data, each created the first time it is asked
 * for. Textures and meshes are keyed by object address and uploaded again when their version
 * differs from the cached one; framebuffers are keyed by a pointer the caller picks. Those three
 * kinds are stamped with the frame number on each lookup, and EndFrame advances the number and
 * releases entries left unused too long, while programs stay until the destructor. Every call
 * needs the GL context to be current, the destructor included.
 */
#include "engine/render/gl_resources.h"

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr uint64_t kFramesKept = 120;  // two seconds at 60 fps

// Returns 0 after logging a failure; GL never gives a real shader that name, so LinkProgram can
// test for it.
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& shaderName) {
  GLuint id = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(id, 1, &text, nullptr);
  glCompileShader(id);
  GLint ok = 0;
  glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(id, sizeof log, nullptr, log);
    LogError("[Render] shader \"" + shaderName + "\" does not compile: " + log);
    glDeleteShader(id);
    return 0;
  }
  return id;
}

std::string WithHeader(const std::string& body, const std::set<std::string>& keywords) {
  // GLSL wants #version before anything else, so the keyword defines go between it and the body,
  // where the body's #ifdef tests can see them.
  std::string source = "#version 330 core\n";
  for (const std::string& k : keywords) source += "#define " + k + "\n";
  return source + body;
}

GLuint LinkProgram(const Material& material) {
  const Shader& shader = material.GetShader();
  GLuint vs = CompileStage(GL_VERTEX_SHADER, WithHeader(shader.vertexSource, material.Keywords()), shader.name);
  // Compiled even if the vertex stage failed, so one attempt logs the errors of both stages.
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, WithHeader(shader.fragmentSource, material.Keywords()), shader.name);
  GLuint program = 0;
  if (vs && fs) {
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      LogError("[Render] shader \"" + shader.name + "\" does not link");
      glDeleteProgram(program);
      program = 0;
    }
  }
  // An attached shader is only marked for deletion and lives as long as the program does; a name
  // of 0 is ignored.
  glDeleteShader(vs);
  glDeleteShader(fs);
  return program;
}

template <class T>
void UploadArray(GLuint buffer, GLuint location, int components, std::span<const T> data) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, data.size_bytes(), data.data(), GL_STATIC_DRAW);
  // With the array disabled, the shader reads the constant value that GlBackend::Draw sets. This
  // also covers a mesh that loses an attribute in a later version.
  if (data.empty()) {
    glDisableVertexAttribArray(location);
    return;
  }
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void DeleteMesh(GlMesh m) {
  glDeleteBuffers(5, m.buffers);
  glDeleteVertexArrays(1, &m.vao);
}

void DeleteFramebuffer(GlFramebuffer f) {
  glDeleteFramebuffers(1, &f.fbo);
  glDeleteTextures(1, &f.color);
  glDeleteRenderbuffers(1, &f.depth);
}

}  // namespace

// A result of −1 is cached too, so names the program lacks cost one GL query rather than one per
// draw.
GLint GlProgram::Uniform(const std::string& name) {
  auto it = uniforms.find(name);
  if (it == uniforms.end()) it = uniforms.emplace(name, glGetUniformLocation(id, name.c_str())).first;
  return it->second;
}

GlResources::~GlResources() {
  for (auto& [key, p] : programs_) glDeleteProgram(p.id);
  for (auto& [key, t] : textures_) glDeleteTextures(1, &t.value);
  for (auto& [key, m] : meshes_) DeleteMesh(m.value);
  for (auto& [key, f] : framebuffers_) DeleteFramebuffer(f.value);
}

// The shader's address is part of the key, so two shaders with the same name do not share a
// program. Failures are stored with id 0, which keeps a broken shader from being compiled and
// logged again on each draw. Returned pointers stay valid while other programs are added, since
// map elements do not move.
GlProgram* GlResources::Program(const Material& material) {
  std::string key =
      material.GetShader().name + "|" + std::to_string(reinterpret_cast<uintptr_t>(&material.GetShader()));
  for (const std::string& k : material.Keywords()) key += "|" + k;
  auto it = programs_.find(key);
  if (it == programs_.end()) it = programs_.emplace(key, GlProgram{LinkProgram(material), {}}).first;
  return it->second.id ? &it->second : nullptr;
}

GLuint GlResources::Texture(const engine::Texture& texture) {
  auto& e = textures_[&texture];
  e.lastUsed = frame_;
  if (!e.value) glGenTextures(1, &e.value);
  glBindTexture(GL_TEXTURE_2D, e.value);
  // A new entry starts at version 0, so the first upload depends on the texture reporting some
  // other version.
  if (e.version != texture.Version()) {
    e.version = texture.Version();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
  }
  // Applied on each call, outside the version check, so a changed filter or wrap mode takes effect
  // without a new upload.
  const GLint filter = texture.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return e.value;
}

const GlMesh& GlResources::Mesh(const engine::Mesh& mesh) {
  auto& e = meshes_[&mesh];
  e.lastUsed = frame_;
  GlMesh& m = e.value;
  if (!m.vao) {
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(5, m.buffers);
  }
  if (e.version != mesh.Version()) {
    e.version = mesh.Version();
    glBindVertexArray(m.vao);
    // Locations 0 to 3 must agree with the Attribute enum in gl_backend.cpp.
    UploadArray(m.buffers[0], 0, 3, mesh.Vertices());
    UploadArray(m.buffers[1], 1, 3, mesh.Normals());
    UploadArray(m.buffers[2], 2, 2, mesh.Uvs());
    UploadArray(m.buffers[3], 3, 4, mesh.Colors());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.buffers[4]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.Triangles().size_bytes(), mesh.Triangles().data(), GL_STATIC_DRAW);
    m.indexCount = static_cast<GLsizei>(mesh.Triangles().size());
    m.hasNormals = !mesh.Normals().empty();
    m.hasUvs = !mesh.Uvs().empty();
    m.hasColors = !mesh.Colors().empty();
  }
  return m;
}

// A change of size discards the old framebuffer and its contents. Creating one leaves it bound, so
// callers bind what they need after this call, not before.
const GlFramebuffer& GlResources::Framebuffer(const void* key, int width, int height) {
  auto& e = framebuffers_[key];
  e.lastUsed = frame_;
  GlFramebuffer& f = e.value;
  if (f.fbo && f.width == width && f.height == height) return f;
  if (f.fbo) DeleteFramebuffer(f);
  f.width = width;
  f.height = height;
  glGenFramebuffers(1, &f.fbo);
  glGenTextures(1, &f.color);
  glGenRenderbuffers(1, &f.depth);
  glBindTexture(GL_TEXTURE_2D, f.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // GL's default minification filter expects mipmaps; without this the texture would be incomplete
  // when sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindRenderbuffer(GL_RENDERBUFFER, f.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, f.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, f.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, f.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    LogError("[Render] framebuffer " + std::to_string(width) + "x" + std::to_string(height) + " incomplete");
  return f;
}

void GlResources::EndFrame() {
  ++frame_;
  // Adding on the left avoids an unsigned subtraction that could wrap. An entry last used in frame
  // 1 goes when frame_ reaches 122.
  auto stale = [this](const auto& e) { return e.lastUsed + kFramesKept < frame_; };
  std::erase_if(textures_, [&](auto& kv) {
    if (!stale(kv.second)) return false;
    glDeleteTextures(1, &kv.second.value);
    return true;
  });
  std::erase_if(meshes_, [&](auto& kv) {
    if (!stale(kv.second)) return false;
    DeleteMesh(kv.second.value);
    return true;
  });
  std::erase_if(framebuffers_, [&](auto& kv) {
    if (!stale(kv.second)) return false;
    DeleteFramebuffer(kv.second.value);
    return true;
  });
}

}  // namespace engine

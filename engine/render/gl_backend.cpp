// OpenGL 3.3 core back end (SDL2 window or SDL's offscreen EGL driver).
// Implements: every camera (orthographic and perspective, viewports, the
//   three clear modes, culling masks), meshes, sprite/polyline/text/UI
//   batches, every built-in shader with its keywords and render state
//   (blend, depth, culling), GPU-target cameras into framebuffers read back
//   into their CPU textures, CPU-target cameras through the software
//   rasteriser (then uploaded like any texture), the logical screen in its
//   own framebuffer scaled into the window, screen read-back.
// Lacks: multisampling, mipmaps, stencil, instancing, sRGB.
#include <epoxy/gl.h>

#include <vector>

#include "engine/core/log.h"
#include "engine/render/cpu_pass_renderer.h"
#include "engine/render/gl_resources.h"
#include "engine/render/render_backend.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// Attribute locations shared with every shader's vertex stage.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3 };

// The frame's dynamic geometry in one set of streamed buffers.
class DynamicGeometry {
 public:
  // GL objects are created here, so a context must already be current; CreateGlBackend sees to
  // that before it constructs the back end.
  DynamicGeometry() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(4, buffers_);
  }
  ~DynamicGeometry() {
    glDeleteBuffers(4, buffers_);
    glDeleteVertexArrays(1, &vao_);
  }

  // Replaces the contents of all four buffers. Respecifying the storage with glBufferData lets the
  // driver keep the old storage for draws still in flight instead of waiting for them.
  void Upload(const GeometryBuffer& g) {
    glBindVertexArray(vao_);
    Stream(buffers_[0], kPosition, 3, g.positions.data(), g.positions.size() * sizeof(Vec3));
    Stream(buffers_[1], kUv, 2, g.uvs.data(), g.uvs.size() * sizeof(Vec2));
    Stream(buffers_[2], kColor, 4, g.colors.data(), g.colors.size() * sizeof(Vec4));
    // The element buffer binding is recorded in the vertex array, so this must happen while vao_
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[3]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, g.indices.size() * sizeof(uint32_t), g.indices.data(), GL_STREAM_DRAW);
  }
  GLuint Vao() const { return vao_; }

 private:
  static void Stream(GLuint buffer, GLuint location, int components, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, bytes, data, GL_STREAM_DRAW);
    glEnableVertexAttribArray(location);
    // Captures the buffer bound to GL_ARRAY_BUFFER at this moment, hence the bind above. A stride
    // of 0 means tightly packed elements.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
  }
  GLuint vao_ = 0;
  GLuint buffers_[4] = {};
};

void ApplyRenderState(const Shader& shader) {
  switch (shader.blend) {
    case BlendMode::Opaque: glDisable(GL_BLEND); break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha gets its own factors so that the target accumulates coverage: 0.5 drawn over 0.5
      // gives 0.5 + 0.5 × 0.5 = 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ONE, GL_ONE);
      break;
  }
  if (shader.depthTest) {
    glEnable(GL_DEPTH_TEST);
    // At equal depth the later draw wins, so submission order decides between coplanar items.
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDepthMask(shader.depthWrite ? GL_TRUE : GL_FALSE);
  if (shader.cull == CullMode::Back) {
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // front faces are clockwise as the camera sees them
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
}

class GlBackend final : public RenderBackend {
 public:
  explicit GlBackend(Window& window) : window_(window) {}

  // The order matters: PrepareFrame fills prepared_, its geometry must be uploaded before any
  // batch indexes into it, and EndFrame runs last so that everything used in this frame has been
  // stamped before stale entries are released.
  void Render(const FrameDrawList& frame) override {
    window_.MakeCurrent();
    const Vec2 screen = window_.LogicalSize();
    PrepareFrame(frame, screen, prepared_);
    dynamic_.Upload(prepared_.geometry);
    for (const RenderPass& pass : prepared_.passes) RenderPassTo(pass);
    ShowScreen();
    resources_.EndFrame();
    hasScreen_ = true;
  }

  Vec2 ScreenSize() const override { return window_.LogicalSize(); }

  bool ReadScreen(Texture& out) override {
    // Before the first frame there is nothing to read, and `out` is left untouched.
    if (!hasScreen_) return false;
    window_.MakeCurrent();
    const Vec2 size = window_.LogicalSize();
    const GlFramebuffer& screen = resources_.Framebuffer(this, int(size.x), int(size.y));
    out = Texture(screen.width, screen.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, out.MutablePixels().data());
    for (Color32& p : out.MutablePixels()) p.a = 255;  // the screen is opaque
    return true;
  }

 private:
  void RenderPassTo(const RenderPass& pass) {
    const auto& target = pass.camera.target;
    // The rasteriser is handed the target itself, so this path needs neither a framebuffer nor a
    // read-back.
    if (target && target->path == RenderPath::Cpu) {
      RenderPassOnCpu(pass, prepared_.geometry, *target);
      return;
    }
    // The logical screen is this renderer's own framebuffer (key: this).
    const void* key = target ? static_cast<const void*>(target.get()) : this;
    // The same key returns the same framebuffer from pass to pass and frame to frame, which is
    // what lets cameras that do not clear colour draw over earlier content.
    const GlFramebuffer& fb = resources_.Framebuffer(key, int(pass.targetSize.x), int(pass.targetSize.y));
    glBindFramebuffer(GL_FRAMEBUFFER, fb.fbo);
    const PixelRect& vp = pass.viewport;
    glViewport(vp.x, vp.y, vp.width, vp.height);
    Clear(pass);
    for (const Batch& batch : pass.batches) Draw(pass, batch);
    // Copied back straight after the pass, so the CPU texture is up to date before the next pass
    // runs. The read covers the whole framebuffer, not just the viewport, and the pixel array must
    // have room for it.
    if (target) {
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glReadPixels(0, 0, fb.width, fb.height, GL_RGBA, GL_UNSIGNED_BYTE, target->MutablePixels().data());
    }
  }

  static void Clear(const RenderPass& pass) {
    if (pass.camera.clear == ClearMode::Nothing) return;
    const PixelRect& vp = pass.viewport;
    // glClear ignores the viewport but obeys the scissor box, so this confines the clear to the
    // camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.width, vp.height);
    // glClear also obeys the depth mask, which the last batch may have switched off in
    // ApplyRenderState.
    glDepthMask(GL_TRUE);
    GLbitfield bits = GL_DEPTH_BUFFER_BIT;
    if (pass.camera.clear == ClearMode::SolidColor) {
      const Color& c = pass.camera.background;
      glClearColor(c.r, c.g, c.b, c.a);
      bits |= GL_COLOR_BUFFER_BIT;
    }
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
  }

  void Draw(const RenderPass& pass, const Batch& batch) {
    const Material& material = *batch.material;
    GlProgram* program = resources_.Program(material);
    // A batch whose shader failed to build is skipped; the rest of the pass still draws.
    if (!program) return;
    // glUniform calls write to the program in use, so this comes before any uniform is set.
    glUseProgram(program->id);
    ApplyRenderState(material.GetShader());
    glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, &batch.model[0][0]);
    glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, &pass.viewProjection[0][0]);
    SetProperties(*program, material, batch.mainTexture);

    if (batch.mesh) {
      const GlMesh& mesh = resources_.Mesh(*batch.mesh);
      // Needed even after resources_.Mesh, which binds the vertex array only when it uploads.
      glBindVertexArray(mesh.vao);
      // Constant attribute values for arrays the mesh does not have.
      if (!mesh.hasNormals) glVertexAttrib3f(kNormal, 0, 0, -1);
      if (!mesh.hasUvs) glVertexAttrib2f(kUv, 0, 0);
      if (!mesh.hasColors) glVertexAttrib4f(kColor, 1, 1, 1, 1);
      glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    } else {
      glBindVertexArray(dynamic_.Vao());
      glVertexAttrib3f(kNormal, 0, 0, -1);  // per-frame geometry faces the 2D camera
      // firstIndex counts indices while GL expects a byte offset into the bound element buffer:
      // index 6 becomes byte 24.
      glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(size_t{batch.firstIndex} * sizeof(uint32_t)));
    }
  }

  void SetProperties(GlProgram& program, const Material& material, const Texture* mainTexture) {
    int unit = 0;
    for (const ShaderProperty& p : material.GetShader().properties) {
      const GLint location = program.Uniform(p.name);
      // GL reports −1 for a uniform the linked program does not use; skipping it here also saves a
      // texture unit and an upload.
      if (location < 0) continue;
      if (p.type == PropertyType::Float) {
        glUniform1f(location, material.GetFloat(p.name));
      } else if (p.type != PropertyType::Texture) {
        const Vec4 v = material.GetVector(p.name);
        glUniform4f(location, v.x, v.y, v.z, v.w);
      } else {
        // The batch's texture replaces the material's "_MainTex", so batches with different
        // textures can share one material.
        const Texture& texture = (mainTexture && p.name == "_MainTex") ? *mainTexture : material.ResolveTexture(p.name);
        // Comes before resources_.Texture, which binds to whichever unit is active.
        glActiveTexture(GL_TEXTURE0 + unit);
        resources_.Texture(texture);
        glUniform1i(location, unit++);
      }
    }
    // Texture binds made elsewhere, such as in GlResources::Framebuffer, then land on unit 0
    // whatever the material used.
    glActiveTexture(GL_TEXTURE0);
  }

  // Scales the logical screen into the window, letterboxed in black.
  void ShowScreen() {
    const Vec2 size = window_.LogicalSize();
    const GlFramebuffer& screen = resources_.Framebuffer(this, int(size.x), int(size.y));
    const Vec2 drawable = window_.DrawableSize();
    const Rect r = window_.ScreenRectInDrawable();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Covers the whole drawable. The clear below reaches the bars as well, because Clear switches
    // the scissor test off again after use.
    glViewport(0, 0, int(drawable.x), int(drawable.y));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.fbo);
    glBlitFramebuffer(0, 0, screen.width, screen.height, int(r.x), int(r.y), int(r.x + r.width), int(r.y + r.height),
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  Window& window_;
  // This and dynamic_ delete GL objects when destroyed, so the context has to exist and be current
  // at that point.
  GlResources resources_;
  DynamicGeometry dynamic_;
  bool hasScreen_ = false;  // true once a frame has been rendered
};

}  // namespace

// Returns null when the context is too old; epoxy reports 10 × major + minor, so 3.3 reads as 33.
// The back end keeps a reference to `window`, which must outlive it.
std::unique_ptr<RenderBackend> CreateGlBackend(Window& window) {
  window.MakeCurrent();
  if (epoxy_gl_version() < 33) {
    LogError("[Render] OpenGL 3.3 core needed, context offers " + std::to_string(epoxy_gl_version()));
    return nullptr;
  }
  return std::make_unique<GlBackend>(window);
}

}  // namespace engine

/*
 * Draws a prepared pass into a CPU texture. The viewport is cleared first if the camera asks for
 * it; then the batches are drawn in list order, since without a depth buffer that order decides
 * what ends up on top. For each batch the material is bound to a fragment shader, the indexed
 * vertices are transformed to target pixels, and their triangles go to RasterizeTriangle.
 */
#include "engine/render/cpu_pass_renderer.h"

#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/render/cpu_rasterizer.h"

namespace engine {
namespace {

// One batch's vertices in target pixels, with their attributes.
class BatchVertices {
 public:
  // Holds only spans into the mesh or the frame's geometry, so both must outlive this object and
  // stay unmodified meanwhile.
  BatchVertices(const RenderPass& pass, const Batch& batch, const GeometryBuffer& geometry)
      : transform_(pass.viewProjection * batch.model), viewport_(pass.viewport) {
    if (batch.mesh) {
      positions_ = batch.mesh->Vertices();
      uvs_ = batch.mesh->Uvs();
      colors_ = batch.mesh->Colors();
      indices_ = batch.mesh->Triangles();
    } else {
      positions_ = geometry.positions;
      uvs_ = geometry.uvs;
      geometryColors_ = geometry.colors;
      // Only the indices are narrowed to the batch; their values still count from the start of the
      // shared vertex arrays.
      indices_ = std::span(geometry.indices).subspan(batch.firstIndex, batch.indexCount);
    }
  }

  std::span<const uint32_t> Indices() const { return indices_; }

  // Vertex `i` in target pixels; empty when it lies behind the camera.
  std::optional<RasterVertex> Get(uint32_t i) const {
    const Vec4 clip = transform_ * Vec4(positions_[i], 1);
    // Dividing by a zero or negative w would give infinite or mirrored positions.
    if (clip.w <= 0) return std::nullopt;
    const Vec2 ndc = Vec2(clip) / clip.w;
    RasterVertex v;
    v.position = Vec2(viewport_.x, viewport_.y) + (ndc * 0.5f + 0.5f) * Vec2(viewport_.width, viewport_.height);
    v.uv = i < uvs_.size() ? uvs_[i] : Vec2(0);
    // At most one of the two colour spans is filled; with neither, the vertex keeps RasterVertex's
    // default white.
    if (i < colors_.size()) v.color = colors_[i].ToVec4();
    if (i < geometryColors_.size()) v.color = geometryColors_[i];
    return v;
  }

 private:
  Mat4 transform_;
  PixelRect viewport_;
  std::span<const Vec3> positions_;
  std::span<const Vec2> uvs_;
  std::span<const Color> colors_;
  std::span<const Vec4> geometryColors_;
  std::span<const uint32_t> indices_;
};

// The batch's material, with its texture replacing "_MainTex" when it has one.
std::unique_ptr<FragmentShader> BindFragment(const Batch& batch) {
  const Material& material = *batch.material;
  if (!material.GetShader().bindCpu) {
    LogWarning("[Render] shader \"" + material.GetShader().name + "\" cannot draw into a CPU texture");
    return nullptr;
  }
  if (!batch.mainTexture) return material.GetShader().bindCpu(material);
  // Non-owning: the texture outlives the frame being drawn.
  auto borrowed = std::shared_ptr<const Texture>(std::shared_ptr<const Texture>(), batch.mainTexture);
  // Works on a copy, so the override does not leak into the batch's own material.
  Material withTexture = material;
  withTexture.SetTexture("_MainTex", borrowed);
  return material.GetShader().bindCpu(withTexture);
}

void Clear(const RenderPass& pass, Texture& target) {
  if (pass.camera.clear != ClearMode::SolidColor) return;
  const Color32 color = target.Convert(Color32::FromColor(pass.camera.background));
  const PixelRect& r = pass.viewport;
  // Unlike RasterizeTriangle, the fill below does no clipping: the viewport must already lie
  // inside the target.
  auto pixels = target.MutablePixels();
  for (int y = r.y; y < r.y + r.height; ++y)
    std::fill_n(pixels.begin() + static_cast<size_t>(y) * target.Width() + r.x, r.width, color);
}

}  // namespace

void RenderPassOnCpu(const RenderPass& pass, const GeometryBuffer& geometry, Texture& target) {
  Clear(pass, target);
  for (const Batch& batch : pass.batches) {
    const auto fragment = BindFragment(batch);
    if (!fragment) continue;
    const BatchVertices vertices(pass, batch, geometry);
    const auto indices = vertices.Indices();
    const BlendMode blend = batch.material->GetShader().blend;
    // Leftover indices that do not complete a triangle are ignored: with 7, t takes 0 and 3 and
    // stops at 6.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
      const auto a = vertices.Get(indices[t]), b = vertices.Get(indices[t + 1]), c = vertices.Get(indices[t + 2]);
      if (a && b && c) RasterizeTriangle(target, *a, *b, *c, *fragment, blend, pass.viewport);
    }
  }
}

}  // namespace engine

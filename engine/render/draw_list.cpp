/*
 * Appends draws to the frame's lists and empties them again, together with the material copies
 * that mesh entries may point to.
 */
#include "engine/render/draw_list.h"

#include "engine/render/render_prep.h"

namespace engine {

void FrameDrawList::AddUiText(const TextDraw& text) {
  const Material* material = text.material ? text.material : &DefaultTextMaterial();
  for (const GlyphQuad& g : text.glyphs) {
    // Two opposite corners are enough for an axis-aligned Rect: a glyph 2 wide under a model
    // scaled by 3 comes out 6 wide.
    const Vec4 lo = text.model * Vec4(g.rect.x, g.rect.y, 0, 1);
    const Vec4 hi = text.model * Vec4(g.rect.x + g.rect.width, g.rect.y + g.rect.height, 0, 1);
    ui.push_back(
        {Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, g.uvRect, text.atlas, material, text.color, std::nullopt});
  }
}

void FrameDrawList::AddMeshWithMaterialCopy(const Mesh& mesh, const Material& material, const Mat4& model,
                                            const SortKey& sort) {
  materialCopies_.push_back(material);
  meshes.push_back({&mesh, &materialCopies_.back(), model, sort});
}

void FrameDrawList::Clear() {
  materialCopies_.clear();
  cameras.clear();
  meshes.clear();
  sprites.clear();
  polylines.clear();
  texts.clear();
  ui.clear();
}

}  // namespace engine

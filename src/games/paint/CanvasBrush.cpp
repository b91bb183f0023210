/*
 * Collects mesh, material and layer from a template object, and supplies fallbacks so that texture
 * and size can be asked for even when a part is absent.
 */
#include "games/paint/CanvasBrush.h"

#include "engine/render/mesh_renderer.h"

namespace Paint {

CanvasBrush CanvasBrush::FromTemplate(const engine::GameObject& brushObject, bool ownMaterial) {
  CanvasBrush brush;
  brush.brushLayer = brushObject.layer;
  if (const auto* filter = brushObject.GetComponent<engine::MeshFilter>()) brush.brushMesh = filter->sharedMesh;
  // The clone lets one owner change colour, mask and keywords without altering the template's
  // material.
  if (const auto* renderer = brushObject.GetComponent<engine::MeshRenderer>(); renderer && renderer->sharedMaterial)
    brush.brushMaterial = ownMaterial ? renderer->sharedMaterial->Clone() : renderer->sharedMaterial;
  return brush;
}

const engine::Texture& CanvasBrush::Texture() const {
  // Static because the function returns a reference, which must outlive the call.
  static const engine::Texture empty;
  return brushMaterial ? brushMaterial->ResolveTexture("_MainTex") : empty;
}

engine::Vec2 CanvasBrush::MeshSize() const {
  if (!brushMesh) return {1, 1};
  const engine::Bounds& bounds = brushMesh->GetBounds();
  return {2 * bounds.extents.x, 2 * bounds.extents.y};
}

}  // namespace Paint

/*
 * Stacks a coloured, masked copy of a layer template above the layers already under a root.
 */
#include "games/paint/FlatLayers.h"

#include "engine/render/renderer_component.h"

namespace Paint {

engine::GameObject* AddFlatLayer(engine::Transform& root, const engine::GameObject& layerTemplate,
                                 std::shared_ptr<const engine::Texture> maskTexture, const engine::Color& paintColor) {
  // Counted before Instantiate adds the new child: with two layers present, the third gets queue
  // 3000 + 2 = 3002.
  const int layersBefore = root.childCount();
  engine::GameObject* layer = engine::GameObject::Instantiate(layerTemplate, &root);
  layer->SetActive(true);
  auto* renderer = layer->GetComponentInChildren<engine::Renderer>(true);
  engine::Material* material = renderer ? renderer->material() : nullptr;
  // Without a material the layer is still returned, active but with no queue, mask or colour set.
  if (!material) return layer;
  material->SetRenderQueue(FLAT_LAYER_BASE_QUEUE + layersBefore);
  material->SetTexture("_MaskTex", std::move(maskTexture));
  material->SetColor("_PaintColor", paintColor);
  return layer;
}

}  // namespace Paint

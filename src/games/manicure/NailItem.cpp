/*
 * Shows a nail's paint layers by stacking flat fills under one drawing surface. SetupLayer points
 * the surfaces at a layer and adds its fill, BeginDraw shows them, and StopDrawing hides them and
 * settles the fill. backgroundMaterial links these steps: while it is set, UpdateGame pulses it.
 */
#include "games/manicure/NailItem.h"

#include "engine/anim/easing.h"
#include "engine/core/damping.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace ManicureGame {

std::shared_ptr<engine::Material> NailItem::OwnMaterial(engine::MeshRenderer* renderer) {
  if (!renderer || !renderer->sharedMaterial) return nullptr;
  // The clone keeps this nail's colours, masks and queue numbers out of the material that other
  // renderers may share.
  auto own = renderer->sharedMaterial->Clone();
  renderer->SetSharedMaterial(own);
  return own;
}

void NailItem::BeginGame() {
  GameItem::BeginGame();
  if (nailMeshFilter) nailMesh = nailMeshFilter->sharedMesh;
  for (engine::GameObject* layer : {drawingLayer.Get(), stencilLayer.Get()})
    if (layer)
      if (auto* filter = layer->GetComponent<engine::MeshFilter>()) filter->sharedMesh = nailMesh;
  drawMaterial = OwnMaterial(drawingRenderer.Get());
  if (drawMaterial) {
    drawingRenderQueue = drawMaterial->GetRenderQueue();
    // Puts the drawing surface's queue number above those of the fills: with a base of 3000 and
    // three layers, the fills get 3000 to 3002 and the surface 3003.
    drawMaterial->SetRenderQueue(drawingRenderQueue + LayerCount());
  }
  stencilMaterial = OwnMaterial(stencilRenderer.Get());
  const int filled = IsAutoFinished ? LayerCount() : std::min(skipLayers, LayerCount());
  for (int i = 0; i < filled; ++i) AddBackgroundLayer(i);
  StopDrawing();
}

void NailItem::AddBackgroundLayer(int layerIndex) {
  if (!backgroundLayerTemplate || layerIndex < 0 || layerIndex >= LayerCount()) return;
  engine::GameObject* fill = engine::GameObject::Instantiate(*backgroundLayerTemplate, backgroundLayerRoot.Get());
  fill->SetActive(true);
  if (auto* filter = fill->GetComponent<engine::MeshFilter>()) filter->sharedMesh = nailMesh;
  backgroundMaterial = OwnMaterial(fill->GetComponent<engine::MeshRenderer>());
  if (!backgroundMaterial) return;
  backgroundMaterial->SetRenderQueue(drawingRenderQueue + layerIndex);
  backgroundMaterial->SetTexture("_MaskTex", paintLayers[layerIndex].mask);
  backgroundMaterial->SetColor("_PaintColor", paintLayers[layerIndex].color);
  alpha = 0;
}

void NailItem::SetupLayer(int layerIndex) {
  if (layerIndex < 0 || layerIndex >= LayerCount()) return;
  const PaintLayer& layer = paintLayers[layerIndex];
  if (drawMaterial) {
    drawMaterial->SetTexture("_MaskTex", layer.mask);
    drawMaterial->SetColor("_PaintColor", layer.color);
  }
  if (stencilMaterial) stencilMaterial->SetTexture("_MaskTex", layer.mask);
  AddBackgroundLayer(layerIndex);
}

void NailItem::UpdateGame(float dt) {
  if (!backgroundMaterial) return;
  // The phase swings from 0 to 1 and back in two seconds, so the hint peaks at half opacity.
  alpha = engine::EaseQuadInOut(0, 0.5f, engine::PingPong(engine::Time::time(), 1));
  backgroundMaterial->SetFloat("_Alpha", alpha);
}

void NailItem::BeginDraw() {
  if (drawingLayer) drawingLayer->SetActive(true);
  if (stencilLayer) stencilLayer->SetActive(true);
}

void NailItem::StopDrawing() {
  if (drawingLayer) drawingLayer->SetActive(false);
  if (stencilLayer) stencilLayer->SetActive(false);
  if (!backgroundMaterial) return;
  backgroundMaterial->SetFloat("_Alpha", 1);
  // Ends the pulse, since UpdateGame returns without a material; a repeated StopDrawing likewise
  // leaves the finished fill alone.
  backgroundMaterial.reset();
}

}  // namespace ManicureGame

#pragma once
// One nail: its mesh, its paint layers (colour and mask each), the two
// surfaces that show the layer being painted (the canvas through the
// layer's mask, and the mask itself as a hint) and the flat fills of the
// finished layers. A finished layer is shown as a clean, opaque fill of
// its mask, whatever was painted; the fill of the layer in progress pulses
// as a hint.
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "games/manicure/GameItem.h"
#include "games/manicure/PaintLayer.h"

namespace ManicureGame {

class NailItem : public GameItem {
 public:
  // --- scene settings ---
  engine::Ref<engine::Transform> touchZone;  // the nail's touch area (inactive until visited)
  engine::Ref<engine::MeshFilter> nailMeshFilter;
  engine::Ref<engine::GameObject> drawingLayer, stencilLayer;
  engine::Ref<engine::MeshRenderer> stencilRenderer, drawingRenderer;
  std::vector<PaintLayer> paintLayers;
  int skipLayers = 0;           // layers already painted when the level starts
  bool IsAutoFinished = false;  // starts fully painted and untrimmable
  bool ShouldByPass = false;    // the camera does not visit it
  engine::Ref<engine::Transform> backgroundLayerRoot;
  engine::Ref<engine::GameObject> backgroundLayerTemplate;  // inactive flat fill surface

  // --- state ---
  std::shared_ptr<engine::Material> drawMaterial, stencilMaterial;
  std::shared_ptr<engine::Mesh> nailMesh;
  int drawingRenderQueue = 0;
  std::shared_ptr<engine::Material> backgroundMaterial;  // the fill of the layer in progress, or none
  float alpha = 0;

  int LayerCount() const { return static_cast<int>(paintLayers.size()); }

  void BeginGame() override;
  void UpdateGame(float dt) override;
  void AddBackgroundLayer(int layerIndex);
  // Sets the layer's mask and colour on the drawing surfaces and adds its fill.
  void SetupLayer(int layerIndex);
  void BeginDraw();
  // Hides the drawing surfaces; the layer in progress becomes an opaque fill.
  void StopDrawing();

 private:
  static std::shared_ptr<engine::Material> OwnMaterial(engine::MeshRenderer* renderer);
};

}  // namespace ManicureGame

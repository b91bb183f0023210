/*
 * Paints coloured, masked strokes onto a nail's canvas texture. SetPaintLayers and SetMaskIndex
 * put a layer's colour and mask on the brush material; BeginDraw readies the canvas, Draw splits a
 * stroke into stamps that DrawMesh writes, and EndDraw wipes the canvas. Whatever should outlast
 * EndDraw must be taken from the texture before it.
 */
#include "games/paint/NailCanvas.h"

#include "games/paint/BrushStamp.h"
#include "games/paint/StrokePiece.h"

namespace Paint {

// camera_ is built from parts_, so parts_ has to stay declared before it.
NailCanvas::NailCanvas(NailCanvasParts parts)
    : parts_(std::move(parts)), camera_(parts_.canvasCamera.Get()), penSize_(parts_.penSize) {
  if (parts_.brushObject) brush_ = CanvasBrush::FromTemplate(*parts_.brushObject, true);
  if (parts_.canvasCamera) canvasSize_ = 2 * parts_.canvasCamera->orthographicSize;
  if (!IsValid()) return;
  camera_.SeeOnly(brush_.brushLayer);
  camera_.ClearEveryFrame();
}

void NailCanvas::SetPaintLayers(std::vector<PaintLayer> fillMasks) {
  paintLayers_ = std::move(fillMasks);
  // Resetting the index also lets SetMaskIndex apply the new list when the same number is chosen
  // again, instead of returning early.
  SelectNoLayer();
}

// Only the clipping is removed; the brush keeps the last layer's "_Color".
void NailCanvas::SelectNoLayer() {
  maskIndex_ = -1;
  if (!brush_.IsValid()) return;
  brush_.brushMaterial->DisableKeyword("HAS_MASK");
  brush_.brushMaterial->SetTexture("_MaskTex", nullptr);
}

void NailCanvas::SetMaskIndex(int value) {
  if (value == maskIndex_) return;
  if (value < 0 || value >= static_cast<int>(paintLayers_.size())) {
    SelectNoLayer();
    return;
  }
  maskIndex_ = value;
  if (!brush_.IsValid()) return;
  const PaintLayer& layer = paintLayers_[value];
  brush_.brushMaterial->SetColor("_Color", layer.color);
  brush_.brushMaterial->SetTexture("_MaskTex", layer.mask);
  if (layer.mask) brush_.brushMaterial->EnableKeyword("HAS_MASK");
  else brush_.brushMaterial->DisableKeyword("HAS_MASK");
}

void NailCanvas::BeginDraw() {
  camera_.StopClearing();
  camera_.CopyIn(parts_.clearTexture.get());
}

void NailCanvas::Draw(engine::Vec2 lastTexCoord, engine::Vec2 texCoord) {
  ForEachStamp(lastTexCoord, texCoord, parts_.maxBrushUVDistance, [this](engine::Vec2 uv) { DrawMesh(uv); });
}

void NailCanvas::DrawMesh(engine::Vec2 uv, float penSize) {
  if (!IsValid() || canvasSize_ <= 0) return;
  // Maps the stamp's 0 ... 1 range onto the mask: penSize 3 on canvasSize 10 at uv 0.5 gives scale
  // 0.3 and offset 0.35, so the mask is read from 0.35 to 0.65.
  const float s = penSize / canvasSize_;
  brush_.brushMaterial->SetVector("_Canvas_ST", engine::Vec4(s, s, uv.x - s / 2, uv.y - s / 2));
  // The brush mesh at ((uv - 0.5) * canvasSize, 0), scaled by penSize, seen by the camera on the origin.
  const float pixelsPerUnit = camera_.PixelsPerUnit();
  const engine::RenderTexture& target = *camera_.Target();
  const engine::Vec2 centre =
      engine::Vec2(target.Width(), target.Height()) * 0.5f + (uv - engine::Vec2(0.5f)) * canvasSize_ * pixelsPerUnit;
  const engine::Vec2 size = brush_.MeshSize() * penSize * pixelsPerUnit;
  StampBrush(*camera_.Target(), *brush_.brushMaterial, {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y});
}

void NailCanvas::EndDraw() { camera_.ClearEveryFrame(); }

}  // namespace Paint

#pragma once
// The Manicure canvas item: the nail variant of the paint canvas
// (games/paint/NailCanvas.h), set up from the scene at begin. It paints in
// the nail texture's own coordinates; the nails' drawing layers show its
// render texture.
#include <memory>
#include <optional>
#include <vector>

#include "games/manicure/GameItem.h"
#include "games/manicure/PaintLayer.h"

namespace ManicureGame {

class DrawCanvas : public GameItem {
 public:
  // --- scene settings ---
  engine::Ref<engine::Camera> canvasCamera;       // targets the canvas render texture
  engine::Ref<engine::GameObject> brushObj;       // inactive brush template on the brush layer
  std::shared_ptr<engine::Texture> clearTexture;  // copied in when a layer begins; may be empty
  float maxBrushUVDistance = 0.01f;
  float penSize = 3;

  void BeginGame() override;

  void SetPaintLayers(std::vector<PaintLayer> fillMasks);
  void SetMaskIndex(int value);
  void SetPenSize(float value);
  void BeginDraw();
  void Draw(engine::Vec2 lastTexCoord, engine::Vec2 texCoord);
  void EndDraw();

  int maskIndex() const { return canvas_ ? canvas_->maskIndex() : -1; }
  const Paint::NailCanvas* Canvas() const { return canvas_ ? &*canvas_ : nullptr; }

 private:
  std::optional<Paint::NailCanvas> canvas_;
};

}  // namespace ManicureGame

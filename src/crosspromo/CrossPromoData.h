#pragma once
// One campaign in memory: its answer, its decoded picture (when loaded) and
// the frame grid of the picture.
#include <memory>

#include "crosspromo/CrossPromoRecords.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace Lumetta::SDK {

struct CrossPromoData {
  static constexpr int DEFAULT_CELL_SIZE = 256;  // pixels

  CrossPromoResponse response;
  std::shared_ptr<engine::Texture> texture;  // none until loaded
  int32_t cellSize = DEFAULT_CELL_SIZE;      // pixels per square cell
  engine::Vec2 textureSize{0, 0};            // picture width and height, pixels
  engine::Vec2 gridSize{0, 0};               // columns and rows of the frame sheet

  // Forgets the picture (a button still showing it keeps its own copy alive).
  void Dispose() { texture.reset(); }
};

// Fills textureSize and gridSize from the picture and the answer's
// `resolution` (its part before the first 'x', when it is a positive
// decimal number, becomes cellSize). Does nothing without a picture.
void UpdateCrossPromoImageInfo(CrossPromoData& data);

}  // namespace Lumetta::SDK

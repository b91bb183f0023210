#include "crosspromo/CrossPromoData.h"

#include <charconv>

namespace Lumetta::SDK {

void UpdateCrossPromoImageInfo(CrossPromoData& data) {
  if (!data.texture) return;
  data.textureSize = {static_cast<float>(data.texture->Width()), static_cast<float>(data.texture->Height())};
  const std::string& resolution = data.response.resolution;
  const std::string width = resolution.substr(0, resolution.find('x'));
  int32_t cell = 0;
  const auto [end, error] = std::from_chars(width.data(), width.data() + width.size(), cell);
  // A cell of 0 pixels or less would make an endless grid; keep the old size.
  if (!width.empty() && error == std::errc() && end == width.data() + width.size() && cell > 0) data.cellSize = cell;
  data.gridSize = data.textureSize / static_cast<float>(data.cellSize);
}

}  // namespace Lumetta::SDK

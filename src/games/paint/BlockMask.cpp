/*
 * Packs a mask texture into one 64-bit word per 8 x 8 block and, separately, words the complaint
 * when a texture does not fit a canvas; building the mask does not run that check itself.
 */
#include "games/paint/BlockMask.h"

namespace Paint {

BlockMask BuildBlockMask(const engine::Texture& mask) {
  const int groupCol = mask.Width() / 8, groupRow = mask.Height() / 8;
  BlockMask words(static_cast<size_t>(groupCol) * groupRow, 0);
  const auto pixels = mask.Pixels();
  for (int y = 0; y < groupRow * 8; ++y) {
    const engine::Color32* row = pixels.data() + static_cast<size_t>(y) * mask.Width();
    uint64_t* blockRow = words.data() + static_cast<size_t>(y / 8) * groupCol;
    // Pixel (10, 3) of a 16-wide mask goes to word 1, bit 8 * 3 + 2 = 26. Red 254 leaves the bit
    // clear.
    for (int x = 0; x < groupCol * 8; ++x)
      if (row[x].r == 255) blockRow[x / 8] |= uint64_t{1} << (8 * (y % 8) + x % 8);
  }
  return words;
}

std::string MaskSizeError(const engine::Texture& mask, int canvasCol, int canvasRow) {
  const std::string name =
      "mask \"" + mask.name + "\" (" + std::to_string(mask.Width()) + " x " + std::to_string(mask.Height()) + ")";
  if (mask.Width() % 8 != 0 || mask.Height() % 8 != 0 || mask.IsEmpty())
    return name + ": its sides must be non-zero multiples of 8";
  if (mask.Width() != canvasCol || mask.Height() != canvasRow)
    return name + ": must be the canvas's size, " + std::to_string(canvasCol) + " x " + std::to_string(canvasRow);
  return {};
}

}  // namespace Paint

#pragma once
// Region masks in the block layout of CoverageMap.h, built from layer mask
// textures: a pixel whose red channel is exactly 255 may be painted.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace Paint {

using BlockMask = std::vector<uint64_t>;

// (height / 8) x (width / 8) words, row-major from the bottom, with bit
// (8 (y mod 8) + (x mod 8)) of word (x / 8) + (width / 8) (y / 8) set where
// pixel (x, y) has red 255. Pixels of a partial block past the last whole
// one are left out (MaskSizeError reports such a texture).
BlockMask BuildBlockMask(const engine::Texture& mask);

// Empty when `mask` can serve a `canvasCol` x `canvasRow` canvas (same size,
// sides multiples of 8); otherwise what is wrong, naming the texture.
std::string MaskSizeError(const engine::Texture& mask, int canvasCol, int canvasRow);

}  // namespace Paint

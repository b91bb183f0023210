#include "games/paint/CoverageMap.h"

#include <algorithm>
#include <bit>

namespace Paint {
namespace {

// Floor division by 8 that stays right for pixels left of or below the canvas.
int BlockOf(int pixel) { return pixel >= 0 ? pixel / 8 : -((7 - pixel) / 8); }

}  // namespace

CoverageMap::CoverageMap(const engine::Texture& brush, int canvasCol, int canvasRow)
    : brushCol_(brush.Width()),
      brushRow_(brush.Height()),
      windowCols_(brush.Width() + 7),
      groupCol_(std::max(0, canvasCol) / 8),
      groupRow_(std::max(0, canvasRow) / 8),
      canvasMap_(static_cast<size_t>(groupCol_) * groupRow_, 0),
      canvasBitCountCache_(canvasMap_.size(), 0) {
  BuildBrushMap(brush);
}

int CoverageMap::CountBit(uint64_t value) { return std::popcount(value); }

void CoverageMap::BuildBrushMap(const engine::Texture& brush) {
  const int rows = brushRow_ + 7, cols = windowCols_;
  brushMap_.assign(static_cast<size_t>(rows) * cols, 0);
  auto at = [&](int r, int c) -> uint64_t& { return brushMap_[static_cast<size_t>(r) * cols + c]; };
  // 1: each entry is its own brush pixel (0 past the brush).
  for (int r = 0; r < brushRow_; ++r)
    for (int c = 0; c < brushCol_; ++c) at(r, c) = brush.GetPixel(c, r).r != 0 ? 1 : 0;
  // 2: along each row, the 8 pixels c - 7 ... c of the row.
  for (int r = 0; r < rows; ++r) {
    uint64_t a = 0;
    for (int c = 0; c < cols; ++c) at(r, c) = a = (a >> 1) | (at(r, c) << 7);
  }
  // 3: down each column, those rows r - 7 ... r stacked into the window.
  for (int c = 0; c < cols; ++c) {
    uint64_t a = 0;
    for (int r = 0; r < rows; ++r) at(r, c) = a = (a >> 8) | (at(r, c) << 56);
  }
}

void CoverageMap::Begin(std::span<const uint64_t> mask) {
  bitCount_ = 0;
  for (size_t i = 0; i < canvasMap_.size(); ++i) {
    canvasMap_[i] = i < mask.size() ? ~mask[i] : ~uint64_t{0};
    canvasBitCountCache_[i] = CountBit(canvasMap_[i]);
    bitCount_ += canvasBitCountCache_[i];
  }
  maskBitCount_ = bitCount_;
}

void CoverageMap::OrBlock(int index, uint64_t bits) {
  uint64_t& block = canvasMap_[index];
  block |= bits;
  bitCount_ -= canvasBitCountCache_[index];
  canvasBitCountCache_[index] = CountBit(block);
  bitCount_ += canvasBitCountCache_[index];
}

void CoverageMap::Stamp(int x0, int y0) {
  if (brushCol_ <= 0 || brushRow_ <= 0) return;
  const int x1 = x0 + brushCol_ - 1, y1 = y0 + brushRow_ - 1;
  const int bjFirst = std::max(0, BlockOf(x0)), bjLast = std::min(groupCol_ - 1, BlockOf(x1));
  const int biFirst = std::max(0, BlockOf(y0)), biLast = std::min(groupRow_ - 1, BlockOf(y1));
  for (int bi = biFirst; bi <= biLast; ++bi)
    for (int bj = bjFirst; bj <= bjLast; ++bj)
      OrBlock(bi * groupCol_ + bj, BrushWindow(8 * bi + 7 - y0, 8 * bj + 7 - x0));
}

float CoverageMap::FilledRatio() const {
  const int open = canvasBitTotal() - maskBitCount_;
  return open > 0 ? static_cast<float>(bitCount_ - maskBitCount_) / static_cast<float>(open) : 0.0f;
}

bool CoverageMap::HasFinishedDrawing() const {
  // A region without a paintable pixel would be 0 / 0: never finished.
  const int open = canvasBitTotal() - maskBitCount_;
  if (open <= 0) return false;
  return static_cast<float>(bitCount_ - maskBitCount_) / static_cast<float>(open) >= FILL_SUCCESS_RATIO;
}

}  // namespace Paint

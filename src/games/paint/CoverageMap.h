#pragma once
// The stencil canvas's exact CPU-side record of painted pixels, so it can
// tell when a region is 95 % painted without reading the texture back.
//
// Block word layout (canvas, masks and brush windows alike): one unsigned
// 64-bit word per 8 x 8 pixel block; bit (8 dy + dx) is the pixel dx columns
// right of and dy rows above the block's lower-left pixel; pixel rows count
// from the bottom. Block (bi, bj) holds columns 8 bj ... 8 bj + 7 and rows
// 8 bi ... 8 bi + 7 and is stored at index bi * canvasGroupCol + bj.
//
// A stamp costs one OR and one bit count per overlapped block, through a
// table of every 8 x 8 window of the brush built once; a running total
// avoids recounting the canvas.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace Paint {

class CoverageMap {
 public:
  // Painted share of a region that finishes it.
  static constexpr float FILL_SUCCESS_RATIO = 0.95f;

  // An empty map of a `canvasCol` x `canvasRow` pixel canvas (whole blocks
  // only: sides are divided by 8, rounding down) painted with `brush`,
  // whose pixels with a non-zero red channel are on.
  CoverageMap(const engine::Texture& brush, int canvasCol, int canvasRow);

  // Starts a region: pixels outside `mask` (one word per block, a set bit
  // where the region may be painted) count as covered from the start. A
  // mask of the wrong length is read as far as it goes; missing words
  // close their blocks.
  void Begin(std::span<const uint64_t> mask);
  // Marks the brush's pixels with the brush's lower-left pixel at canvas
  // pixel (x0, y0); blocks outside the canvas are skipped.
  void Stamp(int x0, int y0);

  // (covered - covered at start) / (total - covered at start) >= 95 %; a
  // region without a paintable pixel never finishes.
  bool HasFinishedDrawing() const;
  // The painted share of the region in [0, 1]; 0 for an empty region.
  float FilledRatio() const;

  static int CountBit(uint64_t value);

  int canvasGroupCol() const { return groupCol_; }
  int canvasGroupRow() const { return groupRow_; }
  int canvasBitCount() const { return bitCount_; }
  int canvasMaskBitCount() const { return maskBitCount_; }
  int canvasBitTotal() const { return groupCol_ * groupRow_ * 64; }
  std::span<const uint64_t> canvasMap() const { return canvasMap_; }
  // The window table entry: the 8 x 8 window of the brush whose last
  // column is `c` and last row is `r` (0 ... brushCol + 6, 0 ... brushRow + 6).
  uint64_t BrushWindow(int r, int c) const { return brushMap_[static_cast<size_t>(r) * windowCols_ + c]; }

 private:
  void BuildBrushMap(const engine::Texture& brush);
  void OrBlock(int index, uint64_t bits);

  int brushCol_, brushRow_, windowCols_;
  int groupCol_, groupRow_;
  std::vector<uint64_t> brushMap_;
  std::vector<uint64_t> canvasMap_;
  std::vector<int> canvasBitCountCache_;
  int bitCount_ = 0;
  int maskBitCount_ = 0;
};

}  // namespace Paint

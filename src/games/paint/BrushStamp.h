#pragma once
// One brush stamp written straight into a CPU canvas texture, exactly as a
// canvas camera would draw the brush quad there with the "Paint/Brush"
// shader: "_MainTex" tinted by "_Color", with the keyword "HAS_MASK" also
// clipped by "_MaskTex" (red channel) sampled at "_Canvas_ST", blended
// "over". Painting in place keeps a stroke's stamps visible the moment they
// are laid and costs no scene objects or rasteriser passes.
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace Paint {

// Paints `brush` (a "Paint/Brush" material) over `rect` of `target`: `rect`
// is in target pixels (lower-left corner and size, fractions allowed, may
// reach past the edges, which clips). Covers the pixels whose centres lie
// inside `rect` (left and bottom edges included). A brush drawn at its own
// pixel size on whole pixels without a mask is copied texel for texel.
void StampBrush(engine::Texture& target, const engine::Material& brush, const engine::Rect& rect);

}  // namespace Paint

#pragma once
// How a drawn colour combines with what is already in the target. The CPU
// rasteriser and the GL back end use the same equations.
#include "engine/render/texture.h"

namespace engine {

enum class BlendMode {
  // The drawn colour replaces the target.
  Opaque,
  // colour: src·a + dst·(1 − a); alpha: a + dst.a·(1 − a) ("over", so a
  // canvas that starts transparent ends with the painted coverage as alpha).
  Alpha,
  // colour: src·a + dst; alpha: a + dst.a (clamped to 1).
  Additive,
};

// `source` (channels in [0, 1], not premultiplied) drawn over `target`.
Color32 Blend(Color32 target, const Vec4& source, BlendMode mode);

}  // namespace engine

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
// Inline: the software rasteriser calls it for every pixel.
inline Color32 Blend(Color32 target, const Vec4& s, BlendMode mode) {
  const Vec4 d = Vec4(target.r, target.g, target.b, target.a) * (1.f / 255.f);
  switch (mode) {
    case BlendMode::Opaque: return Color32::FromVec4(s);
    case BlendMode::Alpha:
      return Color32::FromVec4(Vec4(Vec3(s) * s.w + Vec3(d) * (1.f - s.w), s.w + d.w * (1.f - s.w)));
    case BlendMode::Additive: return Color32::FromVec4(Vec4(Vec3(s) * s.w + Vec3(d), s.w + d.w));
  }
  return target;
}

}  // namespace engine

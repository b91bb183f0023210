/*
 * Combines one non-premultiplied colour with one target pixel: the target is scaled from 0–255 to
 * [0, 1], the mode's equation applied, and the result packed as Color32.
 */
#include "engine/render/blend.h"

namespace engine {

Color32 Blend(Color32 target, const Vec4& s, BlendMode mode) {
  const Vec4 d = Vec4(target.r, target.g, target.b, target.a) * (1.f / 255.f);
  switch (mode) {
    case BlendMode::Opaque:
      return Color32::FromVec4(s);
    case BlendMode::Alpha:
      return Color32::FromVec4(Vec4(Vec3(s) * s.w + Vec3(d) * (1.f - s.w), s.w + d.w * (1.f - s.w)));
    case BlendMode::Additive:
      return Color32::FromVec4(Vec4(Vec3(s) * s.w + Vec3(d), s.w + d.w));
  }
  return target;
}

}  // namespace engine

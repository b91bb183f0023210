#pragma once
// The root of a UI tree. Its reference resolution is the layout size that
// templates are made for; the canvas scales it to the screen, matching the
// width, the height or a blend of both (matchWidthOrHeight 0 = width,
// 1 = height). Canvases with a higher sortingOrder draw (and take touches)
// above lower ones.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas final : public Component {
 public:
  Vec2 referenceResolution{720, 1280};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  // Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;
  // The canvas's own rectangle in canvas units: the screen divided by the
  // scale factor (wider or taller than the reference on other aspect ratios).
  Rect rect() const;
  // Canvas units -> screen pixels.
  Rect ToScreen(const Rect& canvasRect) const;
  Vec2 ScreenToCanvas(const Vec2& screen) const { return screen / scaleFactor(); }
};

}  // namespace engine

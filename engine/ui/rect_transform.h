#pragma once
// Rectangle layout of UI elements, in canvas units (the canvas's reference
// resolution, e.g. 720 x 1280), with anchors so that the same template fits
// tall and short phones. The rectangle of an element is found from its
// parent's: anchors pick a sub-rectangle of the parent (0..1 in each axis),
// sizeDelta adds to it, anchoredPosition moves the pivot from the anchors'
// reference point.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};  // canvas units
  Vec2 sizeDelta{100, 100};     // canvas units

  // This element's rectangle in canvas units (origin bottom left of the canvas).
  Rect rect() const;
  // The same rectangle in screen pixels.
  Rect screenRect() const;
  // The canvas this element belongs to (nearest in its parents), or nullptr.
  Canvas* canvas() const;
  // Sets sizeDelta so that the element is `size` canvas units large.
  void SetSize(const Vec2& size);
  Vec2 size() const {
    const Rect r = rect();
    return {r.width, r.height};
  }

 private:
  Rect ParentRect() const;
};

}  // namespace engine

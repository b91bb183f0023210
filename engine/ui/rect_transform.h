#pragma once
// Rectangle layout of UI elements, in canvas units (the canvas's reference
// resolution, e.g. 720 x 1280), with anchors so that the same template fits
// tall and short phones. The rectangle of an element is found from its
// parent's: anchors pick a sub-rectangle of the parent (0..1 in each axis),
// sizeDelta adds to it, anchoredPosition moves the pivot from the anchors'
// reference point.
//
// Layout ignores scale; drawing and touches do not. An element is drawn in
// its rectangle scaled about its pivot by its local scale, and then by each
// parent's, so a child of a scaled parent shrinks and moves with it.
#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas;

// An axis-aligned scaling of the screen: p -> offset + factor * p on each
// axis (screen pixels). Maps an element's laid-out rectangle to where it is
// drawn.
struct ScreenScaling {
  Vec2 factor{1, 1};
  Vec2 offset{0, 0};

  Vec2 Apply(const Vec2& p) const { return offset + factor * p; }
  // The image of `r`, with non-negative width and height (a negative scale
  // moves the rectangle to the other side of the pivot; it does not mirror
  // what is drawn in it).
  Rect Apply(const Rect& r) const;
  // False when a factor is 0: the element covers no pixel.
  bool IsVisible() const { return factor.x != 0 && factor.y != 0; }
};

// While one is alive, each element's laid-out rectangles are worked out once
// and reused, so that reading a whole screen costs one layout per element
// instead of one per element and ancestor. Only for code that moves,
// resizes or rescales nothing meanwhile (a hit test of every element).
// Passes may nest; the outermost one decides.
class RectLayoutPass {
 public:
  RectLayoutPass();
  ~RectLayoutPass();
  RectLayoutPass(const RectLayoutPass&) = delete;
  RectLayoutPass& operator=(const RectLayoutPass&) = delete;
};

class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};  // canvas units
  Vec2 sizeDelta{100, 100};     // canvas units

  // This element's rectangle in canvas units (origin bottom left of the canvas).
  Rect rect() const;
  // rect() in screen pixels, before any scale: what text lays its lines
  // out in, and what fills and aspect fitting cut.
  Rect layoutScreenRect() const;
  // From layoutScreenRect() to the drawn rectangle: the local scale (x, y) of
  // this element, then of each parent up to its canvas, each about its own
  // pivot. The canvas object's own scale is not used (the canvas's scale
  // factor already sizes it to the screen); z and rotation are ignored.
  ScreenScaling screenScaling() const;
  // The drawn rectangle in screen pixels, layoutScreenRect() under
  // screenScaling(): where images are drawn and where touches hit. Zero wide
  // or high when a scale is 0 on that axis.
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
  Rect ComputeRect() const;
  ScreenScaling ComputeScreenScaling() const;

  Rect ComputeLayoutScreenRect() const;

  // What the running layout pass has worked out (see RectLayoutPass).
  struct Memo {
    uint64_t pass = 0;
    std::optional<Rect> rect, layout;
    std::optional<ScreenScaling> scaling;
  };
  // compute(), or what it gave earlier in the running pass.
  template <class T, class Compute>
  T Remembered(std::optional<T> Memo::*slot, Compute compute) const;
  mutable Memo memo_;
};

}  // namespace engine

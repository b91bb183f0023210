/*
 * Computes where UI elements lie, from anchors in the parent's rectangle to pixels on the screen.
 * rect() works in canvas units and climbs parent by parent until a Canvas gives the base
 * rectangle; layoutScreenRect multiplies by the canvas's scale factor, and screenRect adds the
 * local scales of the element and its parents. While a RectLayoutPass is open, elements remember
 * these steps, so a change made to the layout during a pass may go unseen until it ends.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace engine {

float Canvas::scaleFactor() const {
  const Input& input = Input::Get();
  const float w = static_cast<float>(input.screenWidth()) / referenceResolution.x;
  const float h = static_cast<float>(input.screenHeight()) / referenceResolution.y;
  // Blend in log space, so that matching halfway between width and height is
  // symmetric (the usual canvas scaler rule).
  const float logScale = std::log2(w) * (1 - matchWidthOrHeight) + std::log2(h) * matchWidthOrHeight;
  // With a width ratio of 2, a height ratio of 0.5 and an even match, the logs 1 and -1 cancel and
  // the factor is 1, where a plain average would give 1.25.
  return std::exp2(logScale);
}

Rect Canvas::rect() const {
  const Input& input = Input::Get();
  const float s = scaleFactor();
  return {0, 0, input.screenWidth() / s, input.screenHeight() / s};
}

Rect Canvas::ToScreen(const Rect& r) const {
  const float s = scaleFactor();
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

namespace {
uint64_t runningPass = 0;  // 0: no pass, nothing is remembered
uint64_t passesStarted = 0;
int openPasses = 0;
}  // namespace

RectLayoutPass::RectLayoutPass() {
  // Only the outermost pass takes a new number; nested ones share it. Numbers are not reused, so
  // values from an earlier pass never match.
  if (openPasses++ == 0) runningPass = ++passesStarted;
}

RectLayoutPass::~RectLayoutPass() {
  if (--openPasses == 0) runningPass = 0;
}

template <class T, class Compute>
T RectTransform::Remembered(std::optional<T> Memo::*slot, Compute compute) const {
  if (!runningPass) return compute();
  if (memo_.pass != runningPass) {
    memo_ = Memo{};
    memo_.pass = runningPass;
  }
  std::optional<T>& value = memo_.*slot;
  if (!value) value = compute();
  return *value;
}

Canvas* RectTransform::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

Rect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  if (Canvas* own = gameObject().GetComponent<Canvas>()) return own->rect();
  if (!parent) return Rect{};
  if (const RectTransform* pr = parent->gameObject().GetComponent<RectTransform>()) return pr->rect();
  if (const Canvas* c = parent->gameObject().GetComponent<Canvas>()) return c->rect();
  return Rect{};
}

Rect RectTransform::rect() const {
  return Remembered(&Memo::rect, [this] { return ComputeRect(); });
}

Rect RectTransform::ComputeRect() const {
  if (const Canvas* own = gameObject().GetComponent<Canvas>()) return own->rect();
  const Rect p = ParentRect();
  const Vec2 aMin{p.x + p.width * anchorMin.x, p.y + p.height * anchorMin.y};
  const Vec2 aMax{p.x + p.width * anchorMax.x, p.y + p.height * anchorMax.y};
  const Vec2 size = (aMax - aMin) + sizeDelta;
  // The anchors' reference point is where the pivot sits before the offset.
  const Vec2 reference = aMin + (aMax - aMin) * pivot;
  const Vec2 pivotPos = reference + anchoredPosition;
  // For a parent 800 wide at x 0, anchors 0 to 1, sizeDelta -20, pivot 0.5 and no offset: size
  // 780, pivot at 400, left edge at 10.
  return {pivotPos.x - size.x * pivot.x, pivotPos.y - size.y * pivot.y, size.x, size.y};
}

Rect ScreenScaling::Apply(const Rect& r) const {
  const Vec2 a = Apply(Vec2{r.x, r.y});
  const Vec2 b = Apply(Vec2{r.x + r.width, r.y + r.height});
  // A negative scale swaps the corners, so the smaller coordinate becomes the origin and the size
  // is made positive.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect RectTransform::layoutScreenRect() const {
  return Remembered(&Memo::layout, [this] { return ComputeLayoutScreenRect(); });
}

Rect RectTransform::ComputeLayoutScreenRect() const {
  const Canvas* c = canvas();
  return c ? c->ToScreen(rect()) : rect();
}

ScreenScaling RectTransform::screenScaling() const {
  return Remembered(&Memo::scaling, [this] { return ComputeScreenScaling(); });
}

Rect RectTransform::screenRect() const { return screenScaling().Apply(layoutScreenRect()); }

ScreenScaling RectTransform::ComputeScreenScaling() const {
  ScreenScaling scaling;
  for (const Transform* t = &transform(); t && !t->gameObject().GetComponent<Canvas>(); t = t->parent()) {
    const RectTransform* rt = t->gameObject().GetComponent<RectTransform>();
    if (!rt) continue;
    const Rect r = rt->layoutScreenRect();
    const Vec2 pivotPoint{r.x + r.width * rt->pivot.x, r.y + r.height * rt->pivot.y};
    const Vec2 s{t->localScale().x, t->localScale().y};
    // Scaling about the pivot after what is already composed: p -> pivot + s * (p - pivot).
    scaling.offset = pivotPoint + s * (scaling.offset - pivotPoint);
    // Element pivot 100 with scale 2, then parent pivot 0 with scale 0.5: from offset 0 and factor
    // 1, the offset goes to -100, then -50, and the factor to 2, then 1, so point 100 ends at 50.
    scaling.factor *= s;
  }
  return scaling;
}

void RectTransform::SetSize(const Vec2& size) {
  const Rect p = ParentRect();
  const Vec2 anchorSpan{p.width * (anchorMax.x - anchorMin.x), p.height * (anchorMax.y - anchorMin.y)};
  // Size 300 over an anchor span of 400 stores -100, which ComputeRect adds to the span to get 300
  // again.
  sizeDelta = size - anchorSpan;
}

}  // namespace engine

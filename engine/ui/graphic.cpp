/*
 * Tests touches against a UI element's screen rectangle and sizes an image to its sprite, both
 * through a RectTransform looked up on demand.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  // A failed lookup is not remembered, so a RectTransform added later is still found.
  if (!rectTransform_) rectTransform_ = Ref<RectTransform>(gameObject().GetComponent<RectTransform>());
  return rectTransform_.Get();
}

bool Graphic::HitTest(const Vec2& screen) const {
  const RectTransform* rt = rectTransform();
  return raycastTarget && rt && rt->screenRect().Contains(screen);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  if (RectTransform* rt = rectTransform())
    rt->SetSize({static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())});
}

}  // namespace engine

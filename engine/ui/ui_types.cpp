/*
 * Binds the names used in scene files to C++ types and their data members, through one chained
 * registration per type. The strings are the file format: renaming a member needs only its pointer
 * changed here, while renaming a string cuts off scenes that use the old one. Keys equal the
 * member names except for imageType.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/console_view.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RegisterUITypes() {
  RegisterComponent<Canvas>("engine.Canvas")
      .Field("referenceResolution", &Canvas::referenceResolution)
      .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .Field("sortingOrder", &Canvas::sortingOrder);
  // These five are the inputs of the layout; rectangles are derived from them and the parent. For
  // example, in a parent 720 wide, anchors 0 and 1 with a sizeDelta of -40 on x give a width of
  // 680. The layout memo is left out because it holds only for a running pass.
  RegisterComponent<RectTransform>("engine.RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
  RegisterComponent<Image>("engine.Image")
      .Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("sprite", &Image::sprite)
      .Field("imageType", &Image::type)  // "type" names the component itself
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("material", &Image::material);
  RegisterComponent<RawImage>("engine.RawImage")
      .Field("color", &RawImage::color)
      .Field("raycastTarget", &RawImage::raycastTarget)
      .Field("texture", &RawImage::texture)
      .Field("uvRect", &RawImage::uvRect)
      .Field("material", &RawImage::material);
  // The font field is a name, resolved through UiFonts, where an unknown one gives the first
  // registered font. The keys color and raycastTarget also appear under Image and RawImage, so a
  // change to either has to be made in all three.
  RegisterComponent<Text>("engine.Text")
      .Field("color", &Text::color)
      .Field("raycastTarget", &Text::raycastTarget)
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("alignment", &Text::alignment)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("wrap", &Text::wrap)
      .Field("bestFit", &Text::bestFit)
      .Field("outlineMaterial", &Text::outlineMaterial)
      .Field("outlineColor", &Text::outlineColor)
      .Field("rightToLeft", &Text::rightToLeft);
  RegisterComponent<Button>("engine.Button")
      .Field("interactable", &Button::interactable)
      .Field("onClick", &Button::onClick)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor);
  RegisterComponent<ConsoleView>("engine.ConsoleView")
      .Field("panel", &ConsoleView::panel)
      .Field("logText", &ConsoleView::logText)
      .Field("inputText", &ConsoleView::inputText)
      .Field("toggleKey", &ConsoleView::toggleKey)
      .Field("visibleLines", &ConsoleView::visibleLines);
  // An entry is registered as a struct, not a component: it pairs an event with its callback.
  RegisterStruct<EventTriggerEntry>("engine.EventTriggerEntry")
      .Field("eventID", &EventTriggerEntry::eventID)
      .Field("callback", &EventTriggerEntry::callback);
  RegisterComponent<EventTrigger>("engine.EventTrigger").Field("triggers", &EventTrigger::triggers);
}

}  // namespace engine

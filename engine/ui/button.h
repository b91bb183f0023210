#pragma once
// A button: a click on it (press and release over it) calls onClick, unless
// it is not interactable. Its target graphic is tinted by state.
#include "engine/core/bound_event.h"
#include "engine/core/component.h"
#include "engine/ui/event_data.h"

namespace engine {

class Graphic;

class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
 public:
  bool interactable = true;
  BoundEvent onClick;
  Ref<Graphic> targetGraphic;
  // State tints multiply the target graphic's own colour.
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void SetInteractable(bool value);
  bool isPressed() const { return pressed_; }

  void Start() override { ApplyTint(); }
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  void ApplyTint();
  bool pressed_ = false;
  bool hasBaseColor_ = false;
  Color baseColor_;
};

}  // namespace engine

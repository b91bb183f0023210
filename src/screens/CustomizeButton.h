#pragma once
// A two-state button (the language list's entries): its ground is tinted
// and its icon swapped by state. Index 0 of statusIcon / statusColor is the
// enabled state, 1 the disabled one.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

class CustomizeButton : public engine::Component {
 public:
  engine::Ref<engine::Image> CustomButton;  // tinted by state; may be absent
  engine::Ref<engine::Image> ButtonIcon;    // shows the state's icon; may be absent
  bool forceNativeSize = false;             // icon at the sprite's own size
  // Two entries each (a missing entry leaves that part as it is).
  std::vector<std::shared_ptr<engine::Texture>> statusIcon;
  std::vector<engine::Color> statusColor;
  bool enable = false;
  std::function<void(CustomizeButton&)> pressedAction;

  void SetEnable(bool value);
  bool Enabled() const { return enable; }
  // Bound to the button's onClick: calls pressedAction with this button.
  void OnButtonPressed();
};

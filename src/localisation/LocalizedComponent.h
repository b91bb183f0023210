#pragma once
// Base of the components that keep a label in the current language: from
// its first activation until it is destroyed it listens for the
// language-changed broadcast of EventListener, and it refreshes on every
// activation and every broadcast.
#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "ui/EventListener.h"

class LocalizedComponent : public engine::Component {
 public:
  void OnEnable() override { Refresh(); }
  void Start() override;
  void OnDestroy() override;

  // Brings the label up to date with the current language.
  virtual void Refresh() = 0;

 protected:
  // `updateText` when set; otherwise the label on this object, which then
  // becomes `updateText`. nullptr when there is neither.
  engine::Text* TargetLabel(engine::Ref<engine::Text>& updateText) const;

 private:
  engine::Ref<EventListener> hub_;
  CallbackList::Id subscription_ = 0;
};

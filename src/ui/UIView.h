#pragma once
// The base of every screen and HUD. A view is a template instance that the
// view stack pushes on a layer; its show and hide animations report their
// ends through OnEndPlayingAnimShow / OnEndPlayingAnimHide (animation
// events), and the stack waits for them.
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "ui/UILayer.h"

class UIView : public engine::Component {
 public:
  bool isFullscreen = true;
  bool isInMenuTransision = false;
  engine::Ref<engine::Animator> animator;
  UILayer layer = UILayer::FOREGROUND;

  // The on-creation hook: looks up the animator. Views that override it
  // call UIView::Awake() first.
  void Awake() override;

  virtual bool IsInAnimation() const { return isInMenuTransision; }
  // Fires "Show" on the animator (if any) and marks the view as animating.
  virtual void PlayShowAnimation();
  virtual void OnStartPlayingAnimShow() {}
  virtual void OnEndPlayingAnimShow() { isInMenuTransision = false; }
  // Fires "Hide" on the animator (if any) and marks the view as animating.
  virtual void PlayHideAnimation();
  virtual void OnStartPlayingAnimHide() {}
  virtual void OnEndPlayingAnimHide() { isInMenuTransision = false; }
  virtual void OnLoaded() {}
  virtual void OnUnloaded() {}
  virtual void OnActivated() {}
  virtual void OnDeactivated() {}
  // Pops the view's own layer.
  virtual void OnClose();

  bool IsActive() const { return gameObject().activeSelf(); }
  void SetActive(bool value) { gameObject().SetActive(value); }
  void SetLayer(UILayer value) { layer = value; }
  UILayer GetLayer() const { return layer; }
  void Destroy() { engine::GameObject::Destroy(&gameObject()); }
};

#pragma once
// What the SDK stand-ins put on screen: UI objects on canvases of their own
// that draw above every game canvas, made in the persistent scene.
//   TestAdView       a full-screen ad: title, countdown and a close button;
//                    a tap on the ad body is a click.
//   TestBannerView   a strip of the banner's background colour at the
//                    bottom of the screen; a tap on it is a click.
//   TestDebuggerView a panel of text with a close button.
// The views only draw and forward taps; the SDK owns what they mean.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Text;

// Canvas sorting order of the SDK views: above every game canvas.
inline constexpr int SDK_CANVAS_ORDER = 30000;

class TestAdView final : public Component {
 public:
  // Makes the view. `duration` seconds of countdown; `onClose` runs when
  // the close button is tapped or (with `autoClose`) when the countdown
  // ends; `onClick` when the ad body is tapped.
  static TestAdView* Create(const std::string& title, float duration, bool autoClose, std::function<void()> onClose,
                            std::function<void()> onClick);
  // Removes the view (deferred to the end of the frame).
  void Close();
  // Seconds the ad has run (unscaled time: ads run while the game is paused).
  double elapsed() const { return elapsed_; }
  // The countdown as shown: whole seconds left, rounded up.
  int SecondsLeft() const;
  // Runs the ad to its end at once.
  void Finish() { elapsed_ = duration_; }

  void Update() override;

 private:
  double elapsed_ = 0;
  float duration_ = 0;
  bool autoClose_ = false;
  std::function<void()> onClose_;
  Ref<Text> countdown_;
};

class TestBannerView final : public Component {
 public:
  static TestBannerView* Create(std::function<void()> onClick);
  // Shows or hides the strip with its background colour and label.
  void Show(const Color& background, const std::string& label);
  void Hide();

 private:
  Ref<GameObject> strip_;
  Ref<Text> label_;
};

class TestDebuggerView final : public Component {
 public:
  static TestDebuggerView* Create(const std::string& text);
};

}  // namespace engine

namespace engine {

// The audio ad's logo: a square of `size` canvas units in a corner
// (anchor 0..1 in x and y), moved inwards by the offsets, with the action
// button appearing beside it after `buttonDelay` seconds.
class TestLogoView final : public Component {
 public:
  static TestLogoView* Create(Vec2 corner, float xOffset, float yOffset, float size, float buttonDelay,
                              std::function<void()> onClick);
  void Close() { GameObject::Destroy(&gameObject()); }
  bool IsButtonShown() const;
  void Update() override;

 private:
  double elapsed_ = 0;
  float buttonDelay_ = 0;
  Ref<GameObject> button_;
};

}  // namespace engine

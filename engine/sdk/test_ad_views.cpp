/*
 * Builds the test ad screens from engine UI objects. Every Create makes a root canvas that
 * survives scene loads, hangs images, labels and buttons below it, and puts the view component on
 * the root, so destroying the root removes the whole screen. Taps are passed to the callbacks
 * given by the caller. The full-screen ad and the logo also advance their own clocks in Update,
 * using unscaled time. Views reach their changing elements through Ref members, which are mostly
 * tested before use.
 */
#include "engine/sdk/test_ad_views.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// A root object with a canvas above the game's, kept across scene loads.
GameObject* MakeCanvas(const std::string& name) {
  GameObject* root = GameObject::Create(name);
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>()->sortingOrder = SDK_CANVAS_ORDER;
  Engine::Current().DontDestroyOnLoad(root);
  return root;
}

// A child element stretched over the anchors [min, max] of its parent.
GameObject* MakeElement(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetParent(&parent.transform(), false);
  auto* rect = go->AddComponent<RectTransform>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  // A zero sizeDelta adds nothing to the anchored area, so the element is exactly as large as its
  // anchors say. Elements with coinciding anchors need a size set afterwards.
  rect->sizeDelta = {0, 0};
  return go;
}

Text* MakeLabel(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, const std::string& text,
                float size) {
  auto* label = MakeElement(parent, name, anchorMin, anchorMax)->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  return label;
}

// Makes an element clickable. The Image must already be on the object, because it is looked up
// here as the button's target graphic; the callers add it first.
void OnClick(GameObject& go, std::function<void()> action) {
  auto* button = go.AddComponent<Button>();
  button->targetGraphic = Ref<Graphic>(go.GetComponent<Image>());
  button->onClick.runtime.Add([action = std::move(action)](BaseEventData*) { action(); });
}

}  // namespace

// --- TestAdView ---

TestAdView* TestAdView::Create(const std::string& title, float duration, bool autoClose, std::function<void()> onClose,
                               std::function<void()> onClick) {
  GameObject* root = MakeCanvas("SdkTestAd");
  GameObject* body = MakeElement(*root, "Body", {0, 0}, {1, 1});
  body->AddComponent<Image>()->color = {0.12f, 0.12f, 0.16f, 1};
  OnClick(*body, std::move(onClick));
  MakeLabel(*body, "Title", {0.1f, 0.45f}, {0.9f, 0.6f}, title, 48);

  GameObject* close = MakeElement(*root, "Close", {0.85f, 0.93f}, {0.98f, 0.99f});
  close->AddComponent<Image>()->color = {0.9f, 0.9f, 0.9f, 1};
  MakeLabel(*close, "X", {0, 0}, {1, 1}, "X", 40)->color = {0.1f, 0.1f, 0.1f, 1};

  auto* view = root->AddComponent<TestAdView>();
  view->duration_ = duration;
  view->autoClose_ = autoClose;
  view->onClose_ = std::move(onClose);
  view->countdown_ = Ref<Text>(MakeLabel(*root, "Countdown", {0.02f, 0.93f}, {0.3f, 0.99f}, "", 36));
  // The button looks up onClose_ at the time of the tap, so it follows the replacement made in
  // Close.
  OnClick(*close, [ref = Ref<TestAdView>(view)] {
    if (ref) ref->onClose_();
  });
  // Run once by hand so that the countdown has its text from the start instead of the empty label
  // given above.
  view->Update();
  return view;
}

void TestAdView::Close() {
  // The owner may be gone by the time the deferred destruction runs.
  autoClose_ = false;
  // An empty lambda, not an empty std::function: the close button may still be tapped before the
  // object is gone, and calling an empty std::function throws.
  onClose_ = [] {};
  GameObject::Destroy(&gameObject());
}

// Rounds up, so with a duration of 5 an elapsed time of 2.3 shows 3. The 1e-9 absorbs rounding
// errors in the summed frame times: a remainder of 2.0000000001 would otherwise show 3 instead of
// 2. The result doesn't go below 0.
int TestAdView::SecondsLeft() const { return std::max(0, static_cast<int>(std::ceil(duration_ - elapsed_ - 1e-9))); }

void TestAdView::Update() {
  // Time stops at the duration. The type is spelled out because duration_ is a float and elapsed_
  // a double, which std::min can't deduce together.
  elapsed_ = std::min<double>(duration_, elapsed_ + Time::unscaledDeltaTime());
  if (countdown_) countdown_->text = std::to_string(SecondsLeft());
  // Finish only moves the clock, so an ad with autoClose closes at the next Update after it.
  // Without autoClose the ad stays at 0 until it is closed by other means.
  if (autoClose_ && elapsed_ >= duration_) {
    autoClose_ = false;  // closes once
    onClose_();
  }
}

// --- TestBannerView ---

TestBannerView* TestBannerView::Create(std::function<void()> onClick) {
  GameObject* root = MakeCanvas("SdkTestBanner");
  auto* view = root->AddComponent<TestBannerView>();
  // The banner's standard height: 50 points of a 360-point-wide phone.
  GameObject* strip = MakeElement(*root, "Strip", {0, 0}, {1, 0});
  // Both vertical anchors are 0, so the strip has no height of its own and the 100 is its full
  // height. The pivot at its bottom edge makes it grow upwards from the screen's edge.
  strip->GetComponent<RectTransform>()->sizeDelta = {0, 100};
  strip->GetComponent<RectTransform>()->pivot = {0.5f, 0};
  strip->AddComponent<Image>();
  OnClick(*strip, std::move(onClick));
  view->label_ = Ref<Text>(MakeLabel(*strip, "Label", {0, 0}, {1, 1}, "", 28));
  view->label_->color = {0.2f, 0.2f, 0.2f, 1};
  view->strip_ = Ref<GameObject>(strip);
  // Only the strip is switched off, not the root that carries the view; it stays hidden until
  // Show.
  strip->SetActive(false);
  return view;
}

void TestBannerView::Show(const Color& background, const std::string& label) {
  if (!strip_) return;
  strip_->GetComponent<Image>()->color = background;
  // The label is a child of the strip, so the test of strip_ above covers it too.
  label_->text = label;
  strip_->SetActive(true);
}

void TestBannerView::Hide() {
  if (strip_) strip_->SetActive(false);
}

// --- TestDebuggerView ---

TestDebuggerView* TestDebuggerView::Create(const std::string& text) {
  GameObject* root = MakeCanvas("SdkMediationDebugger");
  GameObject* panel = MakeElement(*root, "Panel", {0.05f, 0.05f}, {0.95f, 0.95f});
  panel->AddComponent<Image>()->color = {1, 1, 1, 0.96f};
  auto* label = MakeLabel(*panel, "Report", {0.05f, 0.05f}, {0.95f, 0.88f}, text, 24);
  label->color = {0.1f, 0.1f, 0.1f, 1};
  label->alignment = TextAnchor::UpperLeft;
  GameObject* close = MakeElement(*panel, "Close", {0.8f, 0.9f}, {0.98f, 0.98f});
  close->AddComponent<Image>()->color = {0.85f, 0.2f, 0.2f, 1};
  MakeLabel(*close, "X", {0, 0}, {1, 1}, "X", 36);
  auto* view = root->AddComponent<TestDebuggerView>();
  // This view has no owner callback: the button destroys the root directly, and with it the panel
  // and the view.
  OnClick(*close, [ref = Ref<GameObject>(root)] {
    if (ref) GameObject::Destroy(ref.Get());
  });
  return view;
}

}  // namespace engine

namespace engine {

TestLogoView* TestLogoView::Create(Vec2 corner, float xOffset, float yOffset, float size, float buttonDelay,
                                   std::function<void()> onClick) {
  GameObject* root = MakeCanvas("SdkAudioAdLogo");
  GameObject* logo = MakeElement(*root, "Logo", corner, corner);
  auto* rect = logo->GetComponent<RectTransform>();
  // The corner serves as anchor and pivot, so the logo's own corner sits on the canvas corner.
  // With corner {1, 1} and offsets 20 and 30 the position becomes {-20, -30}, inwards from the top
  // right; with {0, 0} it is {20, 30}. A coordinate of exactly 0.5 keeps the positive offset.
  rect->pivot = corner;
  rect->sizeDelta = {size, size};
  // Offsets move the logo away from the edges it is anchored to.
  rect->anchoredPosition = {corner.x > 0.5f ? -xOffset : xOffset, corner.y > 0.5f ? -yOffset : yOffset};
  logo->AddComponent<Image>()->color = {1, 0.75f, 0.1f, 1};
  OnClick(*logo, std::move(onClick));
  MakeLabel(*logo, "Label", {0, 0}, {1, 1}, "AD", size * 0.4f)->color = {0.1f, 0.1f, 0.1f, 1};
  // Negative anchors place the button below the logo. For a size of 100 it is 100 wide and 55
  // high, with a gap of 5.
  GameObject* button = MakeElement(*logo, "Action", {0, -0.6f}, {1, -0.05f});
  button->AddComponent<Image>()->color = {0.2f, 0.2f, 0.2f, 1};
  MakeLabel(*button, "Label", {0, 0}, {1, 1}, "mute", size * 0.25f);
  button->SetActive(false);

  auto* view = root->AddComponent<TestLogoView>();
  view->buttonDelay_ = buttonDelay;
  view->button_ = Ref<GameObject>(button);
  return view;
}

bool TestLogoView::IsButtonShown() const { return button_ && button_->activeSelf(); }

void TestLogoView::Update() {
  elapsed_ += Time::unscaledDeltaTime();
  // The button is hidden at creation and appears here, so even a delay of 0 needs one Update.
  // Later frames repeat the call on a button that is already active.
  if (button_ && elapsed_ >= buttonDelay_) button_->SetActive(true);
}

}  // namespace engine

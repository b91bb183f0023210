#pragma once
// The on-screen cross-promotion button: the campaign's picture, a frame
// sheet played at CROSS_PROMO_FRAME_TIME seconds per frame through the
// picture material's "_Texture_ST" (tiling and offset of the picture in
// texture coordinates, origin at the bottom-left), and the game's name.
// A tap opens the campaign's store page (bind "OnClick" to its button).
// A picture smaller than one cell (a grid without rows or columns) is shown
// whole and unanimated.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class GameObject;
class RawImage;
class Text;
}  // namespace engine

namespace Lumetta::SDK {

class CrossPromoButton : public engine::Component {
 public:
  // An index for which the button neither animates nor reacts to taps.
  static constexpr int NATIVE_AD_INDEX = -2;
  // Seconds per animation frame.
  static constexpr float CROSS_PROMO_FRAME_TIME = 0.05f;
  static constexpr const char* TEXTURE_ST = "_Texture_ST";

  // Settings (scene fields).
  engine::Ref<engine::Text> GameName;
  engine::Ref<engine::RawImage> image;
  engine::Ref<engine::Animator> animator;  // optional; triggers "show" and "hide"
  engine::Ref<engine::GameObject> normalPanel;
  engine::Ref<engine::GameObject> nativeAdPanel;      // optional; stays hidden
  engine::Ref<engine::GameObject> replacementObject;  // optional; shown while the button is hidden

  // Gives the picture its own copy of its material, so the frame of one
  // button does not move another's.
  void Awake() override;
  void Update() override;

  // Shows campaign `index` of CrossPromo (-1: the shipped one) from frame 0.
  void SetContent(int index);
  // Hides the button and shows the replacement object.
  void Hide();
  // The button's tap: opens the campaign unless nothing (or NATIVE_AD_INDEX) is shown.
  void OnClick();

  int Index() const { return index; }
  bool HasContent() const { return hasContent; }
  int Frame() const { return crossPromoFrame; }
  int Rows() const { return crossPromoRow; }
  int Columns() const { return crossPromoCol; }

 private:
  void ShowFrame(int frame);
  int FrameCount() const { return crossPromoRow * crossPromoCol; }

  int index = 0;
  engine::Vec2 crossPromoScale{1, 1};
  int crossPromoRow = 0;
  int crossPromoCol = 0;
  float crossPromoTime = 0;
  int crossPromoFrame = 0;
  bool hasContent = false;
};

}  // namespace Lumetta::SDK

/*
 * Plays a campaign's picture sheet on a button by moving a window over the texture. SetContent
 * reads the campaign from CrossPromo by index and resets the animation, Update turns elapsed time
 * into a frame number, and ShowFrame writes that frame's window to the material. Hide ends this
 * through hasContent, which Update and OnClick test first.
 */
#include "crosspromo/CrossPromoButton.h"

#include <cmath>

#include "crosspromo/CrossPromo.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"

namespace Lumetta::SDK {

namespace {

void SetActiveIfPresent(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void TriggerIfActive(const engine::Ref<engine::Animator>& animator, const char* trigger) {
  if (animator && animator->isActiveAndEnabled()) animator->SetTrigger(trigger);
}

// Rounds to the nearest integer, halves to the even one.
int RoundHalfEven(float value) { return std::isfinite(value) ? static_cast<int>(std::nearbyint(value)) : 0; }

}  // namespace

void CrossPromoButton::Awake() {
  if (image && image->material) image->material = image->material->Clone();
}

void CrossPromoButton::SetContent(int contentIndex) {
  gameObject().SetActive(true);
  SetActiveIfPresent(replacementObject, false);
  SetActiveIfPresent(nativeAdPanel, false);
  SetActiveIfPresent(normalPanel, true);
  index = contentIndex;
  const CrossPromo* promo = CrossPromo::Instance();
  if (image) image->texture = promo ? promo->GetTexture(index) : nullptr;
  if (GameName) GameName->text = promo ? promo->GetGameName(index) : "";
  const engine::Vec2 grid = promo ? promo->GetGridSize(index) : engine::Vec2{0, 0};
  // Here y counts rows and x columns. A value such as 0.4 rounds to 0, which makes FrameCount 0
  // and stops the animation.
  crossPromoRow = RoundHalfEven(grid.y);
  crossPromoCol = RoundHalfEven(grid.x);
  const bool hasGrid = crossPromoRow > 0 && crossPromoCol > 0;
  crossPromoScale = hasGrid ? engine::Vec2{1.0f / crossPromoCol, 1.0f / crossPromoRow} : engine::Vec2{1, 1};
  crossPromoTime = 0;
  crossPromoFrame = 0;
  hasContent = true;
  ShowFrame(0);
  TriggerIfActive(animator, "show");
}

void CrossPromoButton::Hide() {
  // Triggered before the deactivation, since TriggerIfActive ignores an animator that is no longer
  // active.
  TriggerIfActive(animator, "hide");
  gameObject().SetActive(false);
  SetActiveIfPresent(replacementObject, true);
  hasContent = false;
  if (image) image->texture = nullptr;
}

void CrossPromoButton::Update() {
  if (!hasContent || index == NATIVE_AD_INDEX || FrameCount() <= 0) return;
  crossPromoTime += engine::Time::deltaTime();
  int frame = crossPromoFrame;
  // A slow frame can cover several steps: 0.12 s advances two and carries about 0.02 s over.
  while (crossPromoTime > CROSS_PROMO_FRAME_TIME) {
    crossPromoTime -= CROSS_PROMO_FRAME_TIME;
    ++frame;
  }
  frame %= FrameCount();
  if (frame != crossPromoFrame) ShowFrame(frame);
}

void CrossPromoButton::ShowFrame(int frame) {
  crossPromoFrame = frame;
  if (!image || !image->material) return;
  if (FrameCount() <= 0) {
    image->material->SetVector(TEXTURE_ST, {1, 1, 0, 0});
    return;
  }
  const int column = frame % crossPromoCol;
  const int row = frame / crossPromoCol;  // from the top
  const engine::Vec2 s = crossPromoScale;
  // Rows count from the top but the offset from the bottom, hence the flip. In a sheet of 4
  // columns and 2 rows, frame 5 is column 1, row 1, with offset (0.25, 0); frame 1 has (0.25,
  // 0.5).
  image->material->SetVector(TEXTURE_ST, {s.x, s.y, s.x * column, s.y * (crossPromoRow - 1 - row)});
}

void CrossPromoButton::OnClick() {
  if (!hasContent || index == NATIVE_AD_INDEX) return;
  if (CrossPromo* promo = CrossPromo::Instance()) promo->OnCrossPromoTap(index);
}

}  // namespace Lumetta::SDK

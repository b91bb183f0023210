/*
 * Keeps a private copy of the dirt picture and sets its pixels to transparent as the finger moves.
 * Awake must come first, since it makes the copy; without one, wiping does nothing and Remaining
 * gives 0. BeginWipe sets the starting point from which each WipeTo continues.
 */
#include "games/cleanerase/DirtLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace CleanEraseGame {

void DirtLayer::Awake() {
  if (!dirt) dirt = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
  if (!dirt || !dirt->sprite) return;
  wiped_ = std::make_shared<engine::Texture>(*dirt->sprite);
  dirt->sprite = wiped_;
  // Counted before any wipe, because Remaining divides by it.
  opaqueAtStart_ = static_cast<int>(std::count_if(wiped_->Pixels().begin(), wiped_->Pixels().end(),
                                                  [](const engine::Color32& p) { return p.a > 0; }));
}

void DirtLayer::BeginWipe(const engine::Vec3& world) {
  lastWiped_ = world;
  WipeAt(world);
}

void DirtLayer::WipeTo(const engine::Vec3& world) {
  const float length = glm::distance(lastWiped_, world);
  // Points lie at most half a radius apart, so the discs overlap. With radius 0.6, a move of 1.0
  // gives ceil(1.0 / 0.3) = 4 steps of 0.25. A move of zero still wipes once.
  const int steps = std::max(1, static_cast<int>(std::ceil(length / (brushRadius * 0.5f))));
  for (int i = 1; i <= steps; ++i) WipeAt(glm::mix(lastWiped_, world, static_cast<float>(i) / steps));
  lastWiped_ = world;
}

// Clears the disc around one point (nothing off the sprite).
void DirtLayer::WipeAt(const engine::Vec3& world) {
  if (!dirt || !wiped_) return;
  const engine::Vec3 local = dirt->transform().InverseTransformPoint(world);
  const float ppu = dirt->pixelsPerUnit;
  // The pivot is a fraction of the size: at 0.5 on a 200-pixel width, local x = 0 falls on pixel
  // 100.
  const float cx = local.x * ppu + dirt->pivot.x * wiped_->Width();
  const float cy = local.y * ppu + dirt->pivot.y * wiped_->Height();
  // The local point has the scale taken out, so the radius must too: 0.6 units at 100 pixels per
  // unit and scale 2 is 30 pixels. Only the x scale is used, so the disc is round only under
  // uniform scaling.
  const float r = brushRadius * ppu / std::max(1e-6f, dirt->transform().lossyScale().x);
  const int x0 = std::max(0, static_cast<int>(cx - r)), x1 = std::min(wiped_->Width() - 1, static_cast<int>(cx + r));
  const int y0 = std::max(0, static_cast<int>(cy - r)), y1 = std::min(wiped_->Height() - 1, static_cast<int>(cy + r));
  if (x0 > x1 || y0 > y1) return;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) wiped_->SetPixel(x, y, {0, 0, 0, 0});
  wiped_->MarkChanged();
}

float DirtLayer::Remaining() const {
  if (!wiped_ || opaqueAtStart_ == 0) return 0;
  const auto left =
      std::count_if(wiped_->Pixels().begin(), wiped_->Pixels().end(), [](const engine::Color32& p) { return p.a > 0; });
  return static_cast<float>(left) / static_cast<float>(opaqueAtStart_);
}

}  // namespace CleanEraseGame

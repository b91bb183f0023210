/*
 * Collects the spots when a level begins, matches each tap against them and wins the level when
 * the count of found spots reaches maxTarget. The HUD comes through a callback, and NextTarget
 * checks for it, so taps count without it too.
 */
#include "games/spotdifference/Game.h"

#include "engine/core/game_object.h"
#include "play/LevelHUD.h"
#include "sound/HapticFeedback.h"
#include "sound/SoundSystem.h"

namespace SpotDifferenceGame {

void Game::BeginGame(bool isRefresh) {
  Framework::BeginGame(isRefresh);
  // Cleared so that a second begin does not list each spot twice.
  items.clear();
  if (spotParent)
    for (engine::Transform* child : spotParent->children())
      if (SpotItem* spot = child->gameObject().GetComponent<SpotItem>();
          spot && child->gameObject().activeInHierarchy())
        items.emplace_back(spot);
  maxTarget = static_cast<int>(items.size());
  if (lineRenderer) lineRenderer->startColor = lineRenderer->endColor = circleColor;
  targetCount = 0;
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->OnHUDLoaded(view);
  });
}

void Game::EndGame(bool isRefresh) {
  Framework::EndGame(isRefresh);
  hud.Reset();
  LevelHUD::Close(isRefresh);
}

void Game::OnHUDLoaded(UIView* view) {
  // Any other kind of view casts to null and leaves hud empty.
  hud = engine::Ref<GeneralHUD>(dynamic_cast<GeneralHUD*>(view));
  if (!hud) return;
  hud->Reset();
  hud->SetTarget(maxTarget);
}

void Game::OnPointerClick(engine::BaseEventData* data) {
  auto* pointer = dynamic_cast<engine::PointerEventData*>(data);
  if (!pointer || !IsRunning()) return;
  const engine::Vec3 at = pointer->pointerPressRaycast.worldPosition;
  for (const engine::Ref<SpotItem>& spot : items) {
    if (!spot || !spot->IsHitSpot(at)) continue;
    spot->ActiveSpot(lineRenderer.Get());
    if (SoundSystem* sound = SoundSystem::Instance())
      sound->PlayRandomSFX(ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4);
    HapticFeedback::Generate(UIFeedbackType::Selection);
    NextTarget();
    // Stops at the first match, so one tap within reach of two spots finds only one.
    return;
  }
}

void Game::NextTarget() {
  if (hud) hud->NextTarget();
  if (++targetCount >= maxTarget) SetWin();
}

}  // namespace SpotDifferenceGame

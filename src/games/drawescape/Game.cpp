/*
 * Runs a level from the release of the walkers to the verdict. UpdateGame waits out PREPARE, then
 * ReleaseWalkers sends one walker at a time into play. Meanwhile the pointer handlers feed the
 * shared stroke, whose finished points GenerateMeshObject turns into ground. Walkers report back
 * as arrived or lost, and those two counts are compared with the number of characters gathered in
 * BeginGame to decide between win and loss.
 */
#include "games/drawescape/Game.h"

#include "engine/core/game_object.h"
#include "games/drawescape/Character.h"
#include "games/props/DrawnLine.h"
#include "input/PrimaryPointer.h"
#include "play/LevelHUD.h"
#include "sound/HapticFeedback.h"
#include "sound/SoundSystem.h"

namespace DrawEscapseGame {

void Game::BeginGame(bool isRefresh) {
  Base::BeginGame(isRefresh);
  characters.clear();
  if (charactersContainer) {
    std::vector<Character*> found;
    // The order found here is the order in which ReleaseWalkers sends the walkers out, and their
    // number is the total that EndIfAllCounted waits for.
    charactersContainer->gameObject().GetComponentsInChildren<Character>(found, true);
    for (Character* c : found) characters.emplace_back(c);
  }
  stroke.lineRenderer = lineRenderer;
  stroke.pen = pointerObj;
  stroke.SetColor(brushColor);
  // Cleared before Open, not after it: should the callback run within Open, a later reset would
  // drop the view just stored.
  hud.Reset();
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->OnHUDLoaded(view);
  });
}

void Game::OnHUDLoaded(UIView* view) {
  auto* general = dynamic_cast<GeneralHUD*>(view);
  if (!general) return;
  hud = engine::Ref<GeneralHUD>(general);
  // This resets the view itself, whereas hud.Reset() elsewhere only clears the reference to it.
  hud->Reset();
  hud->SetTarget(MaxTarget);
}

void Game::EndGame(bool isRefresh) {
  Base::EndGame(isRefresh);
  hud.Reset();
  LevelHUD::Close(isRefresh);
}

void Game::UpdateGame(float dt) {
  Base::UpdateGame(dt);
  if (state == STATE::PREPARE) {
    if (ticker < PREPARE_TIME) {
      ticker += dt;
      if (ticker > PREPARE_TIME) state = STATE::PLAYING;  // the timer runs on: the first walker leaves at once
    }
  } else if (state == STATE::PLAYING) {
    ReleaseWalkers(dt);
  }
}

void Game::ReleaseWalkers(float dt) {
  if (characterIndex >= static_cast<int>(characters.size())) return;
  // The release comes on the frame after the ticker has reached the limit. With dt 0.25 the ticker
  // goes 0, 0.25, 0.5, and the third frame releases.
  if (ticker < SPAWN_MONKEY_TIMER) {
    ticker += dt;
    return;
  }
  ticker = 0;
  // The index moves on before the null test, so an empty reference uses up its turn instead of
  // blocking the walkers behind it.
  Character* next = characters[characterIndex++].Get();
  if (!next) return;
  AddObject(next);
  next->gameObject().SetActive(true);
}

// --- drawing ---

void Game::OnPointerDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (pointer && state == STATE::PLAYING) stroke.Press(pointer->pointerPressRaycast.worldPosition);
}

void Game::OnPointerEnter(engine::BaseEventData* data) {
  if (PrimaryPointer(data) && state == STATE::PLAYING) stroke.Start();
}

void Game::OnPointerExit(engine::BaseEventData* data) {
  if (PrimaryPointer(data)) stroke.Pause();
}

void Game::OnPointerDrag(engine::BaseEventData* data) {
  if (engine::PointerEventData* pointer = PrimaryPointer(data))
    stroke.Add(pointer->pointerCurrentRaycast.worldPosition);
}

void Game::OnPointerUp(engine::BaseEventData* data) {
  if (PrimaryPointer(data)) EndLine();
}

void Game::OnBrushHitColliderObject() { EndLine(); }

// Common end of a line for the lifted finger and for the pen touching terrain.
void Game::EndLine() {
  stroke.End([this](const std::vector<engine::Vec3>& points) { GenerateMeshObject(points); });
}

// Both the template and the renderer are dereferenced, so without either one the stroke leaves no
// ground.
void Game::GenerateMeshObject(const std::vector<engine::Vec3>& points) {
  if (predefinedMeshObj && lineRenderer)
    DrawnLine::CreateGround(*predefinedMeshObj, transform(), *lineRenderer, points);
}

// --- counting ---

void Game::OnMonkeyReachEndPlatform(Character& monkey) {
  // Counted before placing, so the first arrival stands one offset from the platform's position
  // and the third stands three.
  ++targetCount;
  if (endPlatformPostion)
    monkey.transform().SetPosition(endPlatformPostion->position() + MONKEY_OFFSET * static_cast<float>(targetCount));
  if (hud) hud->NextTarget();
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4);
  // The light tap is left out when this arrival ends the level.
  if (!EndIfAllCounted()) HapticFeedback::Generate(UIFeedbackType::ImpactLight);
}

bool Game::EndIfAllCounted() {
  // With 8 walkers and MaxTarget 5, 5 arrived and 2 lost still waits for the last one; 5 and 3
  // wins. The loss branch serves a level with fewer walkers than MaxTarget, where all may arrive
  // without reaching it.
  if (targetCount + monkeysGetHit != static_cast<int>(characters.size())) return false;
  if (targetCount >= MaxTarget) SetWin();
  else SetLose();
  return true;
}

void Game::OnMonkeyHitObstacle(Character& monkey) {
  monkey.gameObject().SetActive(false);
  HapticFeedback::Generate(UIFeedbackType::Warning);
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(ExSoundIDs::SFX_IMPACT_HARD_1, ExSoundIDs::SFX_IMPACT_HARD_3);
  ++monkeysGetHit;
  // With 8 walkers and MaxTarget 5, the third loss leaves 5 and play goes on; the fourth leaves 4
  // and loses at once.
  if (static_cast<int>(characters.size()) - monkeysGetHit < MaxTarget) SetLose();
  // The last walker lost after enough arrived: without this the level
  // would wait for an arrival that cannot come.
  else EndIfAllCounted();
}

}  // namespace DrawEscapseGame

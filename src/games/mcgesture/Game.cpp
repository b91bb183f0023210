/*
 * Turns finger strokes into quiz answers. BeginGame labels the options and starts loading the
 * recognizer data; once that arrives, the stroke capture is told it may be used. A finished stroke
 * yields a gesture name, whose number selects a slot, and that option's sign is compared with the
 * correct one. A match moves the state to RESULT, where the result picture gets its updates and
 * ends the level.
 */
#include "games/mcgesture/Game.h"

#include "engine/core/scene.h"
#include "games/mcgesture/OptionSlots.h"
#include "localisation/Localization.h"
#include "recognition/gesture/GestureReading.h"
#include "recognition/gesture/RecognizerDataLoader.h"
#include "sound/HapticFeedback.h"
#include "sound/SoundSystem.h"

namespace MCGestureGame {

namespace {

engine::PointerEventData* AsPointer(engine::BaseEventData* data) {
  // Null for any other kind of event, which the handlers then ignore.
  return dynamic_cast<engine::PointerEventData*>(data);
}

}  // namespace

void Game::BeginGame(bool isRefresh) {
  Framework::BeginGame(isRefresh);
  stroke.trail = trailObject;
  if (resultItem) {
    resultItem->SetGame(this);
    resultItem->BeginGame();
  }
  InitOptions();
  if (unreadMark) unreadMark->SetActive(false);
  StartTask(
      Lumetta::LoadRecognizerData(FILE_NAME, [self = engine::Ref<Game>(this)](const Lumetta::RecognizerData& data) {
        if (self) self->OnDataLoaded(data);
      }));
}

void Game::UpdateGame(float dt) {
  Framework::UpdateGame(dt);
  if (state == STATE::RESULT && resultItem) resultItem->UpdateGame(dt);
  if (unreadTicker > 0) {
    unreadTicker -= dt;
    if (unreadTicker <= 0 && unreadMark) unreadMark->SetActive(false);
  }
}

void Game::OnDataLoaded(const Lumetta::RecognizerData& data) {
  // The recognizer is filled before the flag announces that the data is there.
  Recognizer.InitData(data.Content);
  stroke.capture.isGestureDataLoaded = true;
}

std::string Game::LevelName() const {
  const engine::Scene* scene = gameObject().scene();
  return scene ? scene->name() : gameObject().name;
}

void Game::InitOptions() {
  const OptionSlots slots = MakeOptionSlots(LevelName(), correctGesture, static_cast<int>(items.size()));
  // Keeps the sign after the slot rule (a stored THREE becomes TWO), since ProcessGesture compares
  // against it.
  correctGesture = slots.correctGesture;
  // There are never more text ids than items, so items[i] stays in range.
  for (size_t i = 0; i < slots.textIds.size(); ++i) {
    OptionItem* option = items[i].Get();
    if (!option) continue;
    option->SetName(Localization::GetTextWithID(slots.textIds[i]));
    const size_t sign = static_cast<size_t>(option->Gesture);
    option->SetGestureIcon(sign < gestureIcons.size() ? gestureIcons[sign] : nullptr);
    option->SetSelected(false);
  }
}

void Game::ProcessGesture(std::string_view gestureName) {
  const std::optional<int> n = Lumetta::ReadGestureNumber(gestureName);
  // The number is a slot index: with two items, a drawn 2 selects nothing and only shows the mark.
  if (!n || *n < 0 || *n >= static_cast<int>(items.size()) || !items[*n]) return ShowUnread();
  OptionItem& option = *items[*n];
  // Marked before the check, so a wrong pick is highlighted too.
  option.SetSelected(true);
  if (option.Gesture != correctGesture) return SetLose();
  HapticFeedback::Generate(UIFeedbackType::Selection);
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4);
  state = STATE::RESULT;
  if (unreadMark) unreadMark->SetActive(false);
}

void Game::ShowUnread() {
  unreadTicker = UNREAD_SHOW_TIME;
  if (unreadMark) unreadMark->SetActive(true);
}

// --- strokes ---

void Game::OnPointerDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = AsPointer(data);
  if (pointer && state == STATE::CHECKING) stroke.Down(pointer->pointerPressRaycast.worldPosition);
}

void Game::OnDrag(engine::BaseEventData* data) {
  if (engine::PointerEventData* pointer = AsPointer(data)) stroke.Drag(pointer->pointerCurrentRaycast.worldPosition);
}

void Game::OnPointerUp(engine::BaseEventData* data) {
  if (!AsPointer(data)) return;
  const std::optional<std::string> gesture =
      stroke.Up([this](const std::vector<engine::Vec2>& points) { return Lumetta::BestMatchName(Recognizer, points); });
  // The state is checked again because another finger's stroke may have settled the quiz since
  // this one began.
  if (gesture && state == STATE::CHECKING) ProcessGesture(*gesture);
}

}  // namespace MCGestureGame

/*
 * Runs the drawing and guessing loop. Touch events paint strokes on the canvas and grow a bounding
 * box around them; lifting the finger crops that box into a small image and hands it to the model
 * along with the word to draw. The answer returns through a listener to OnPredictionResponse,
 * which speaks the guess and starts either the win timer or the timer that brings the title back.
 * UpdateGame advances these timers. The listener is added in BeginGame and must be removed in
 * EndGame, and isCorrect stops further guesses once the drawing is recognised.
 */
#include "games/drawai/Game.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/event_data.h"
#include "localisation/Localization.h"
#include "localisation/TextFormat.h"
#include "play/LevelHUD.h"
#include "sound/HapticFeedback.h"
#include "sound/SoundSystem.h"
#include "ui/UIManager.h"

namespace DrawAI {

namespace {

// The pointer record of the first finger or the mouse; nullptr for anything else.
engine::PointerEventData* PrimaryPointer(engine::BaseEventData* data) {
  auto* pointer = dynamic_cast<engine::PointerEventData*>(data);
  return pointer && pointer->pointerId <= 0 ? pointer : nullptr;
}

engine::Vec2 PlanePoint(const engine::Vec3& world) { return {world.x, world.y}; }

std::string UpperAscii(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

// The localised text of `prefix` + k as two digits, its {0} filled with `name`.
std::string NumberedText(const char* prefix, int k, const std::string& name) {
  // For example, prefix "AI_TEXT_BINGO_" with k = 3 gives "AI_TEXT_BINGO_03". A prefix too long
  // for the buffer would be cut off, not overrun it.
  char id[48];
  std::snprintf(id, sizeof id, "%s%02d", prefix, k);
  const std::string args[] = {name};
  return FormatText(Localization::GetTextWithID(id), args);
}

}  // namespace

// Builds the text ID of a word: "hot dog" becomes "ITEM_HOT_DOG". Used for both the word to draw
// and the model's guess, so the two always find the same text.
std::string ItemTextId(const std::string& word) {
  std::string id = "ITEM_" + UpperAscii(word);
  std::replace(id.begin(), id.end(), ' ', '_');
  return id;
}

void Game::Awake() {
  Base::Awake();
  const int side = int(predefinedRect.width), rows = int(predefinedRect.height);
  // A texture that is already set is kept; otherwise a single-channel one is made in the size of
  // predefinedRect.
  if (!predefinedPredictTex)
    predefinedPredictTex = std::make_shared<engine::Texture>(side, rows, engine::TextureFormat::R8);
}

void Game::BeginGame(bool isRefresh) {
  Base::BeginGame(isRefresh);
  isCorrect = false;
  if (tensorModel)
    predictionListener = tensorModel->OnPredictionReponseEvent.Add(
        [self = engine::Ref<Game>(this)](const std::string& word, bool correct) {
          if (self) self->OnPredictionResponse(word, correct);
        });
  // Both timers count up to their limit, so starting at the limit leaves them idle until a
  // response sets one to 0.
  tickerWin = WIN_TIMER;
  titleTicker = TITLE_TIMER;
  LevelHUD::Open(HUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->OnHUDLoaded(view);
  });
}

void Game::OnHUDLoaded(UIView* view) {
  hud = engine::Ref<HUD>(dynamic_cast<HUD*>(view));
  if (!hud) return;
  // The action holds a reference to this game, so OnHUDUnloaded clears it before letting go of the
  // HUD.
  hud->EraserButtonAction = [self = engine::Ref<Game>(this)] {
    if (self) self->Clear();
  };
  hud->SetTarget(Localization::GetTextWithID(ItemTextId(itemName)));
  hud->SetGuess("");
}

void Game::OnHUDUnloaded() {
  if (hud) hud->EraserButtonAction = nullptr;
  hud.Reset();
}

void Game::EndGame(bool isRefresh) {
  Base::EndGame(isRefresh);
  predefinedPredictTex.reset();
  lastCrop = {};
  // A stroke still in progress would leave its looping sound playing after the level.
  StopDrawingSound();
  if (tensorModel) {
    tensorModel->OnPredictionReponseEvent.Remove(predictionListener);
    tensorModel->EndGame();
  }
  if (isRefresh) {
    OnHUDUnloaded();
  } else if (UIManager* views = UIManager::Instance()) {
    views->PopView(UILayer::FOREGROUND, [self = engine::Ref<Game>(this)] {
      if (self) self->OnHUDUnloaded();
    });
  } else {
    OnHUDUnloaded();
  }
}

void Game::UpdateGame(float dt) {
  Base::UpdateGame(dt);
  // Unlike the two timers below, this one counts down: it is the pause before another lift may
  // raise a prediction.
  if (ticker > 0) ticker -= dt;
  if (titleTicker < TITLE_TIMER) {
    titleTicker += dt;
    // Reached once per run of the timer, since the outer test fails from the next frame on.
    if (titleTicker >= TITLE_TIMER) ShowTitle();
  }
  if (tickerWin < WIN_TIMER) {
    tickerWin += dt;
    if (tickerWin >= WIN_TIMER) SetWin();
  }
}

// --- drawing ---

void Game::OnTouchDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer) return;
  if (SoundSystem* sounds = SoundSystem::Instance())
    drawingAmb = engine::Ref<engine::AudioSource>(sounds->PlayAmbience(ExSoundIDs::AMB_DRAWING, true));
  isTouchInside = isDrawing = true;
  lastPosition = PlanePoint(pointer->pointerPressRaycast.worldPosition);
  // A stroke of zero length leaves a single stamp, so a tap draws a dot.
  if (canvasRenderer) canvasRenderer->Draw(lastPosition, lastPosition);
  UpdateRect(lastPosition);
}

void Game::OnTouchDrag(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  // Nothing is painted outside the area and lastPosition stays put, so the first drag after
  // re-entry draws from the last point inside.
  if (!pointer || !isDrawing || !isTouchInside) return;
  const engine::Vec2 position = PlanePoint(pointer->pointerCurrentRaycast.worldPosition);
  if (canvasRenderer) canvasRenderer->Draw(lastPosition, position);
  UpdateRect(position);
  lastPosition = position;
}

void Game::OnTouchUp(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer) return;
  if (isDrawing && isTouchInside) {
    const engine::Vec2 position = PlanePoint(pointer->pointerCurrentRaycast.worldPosition);
    // The final point must be in both the box and the canvas before the prediction below reads
    // them.
    UpdateRect(position);
    if (canvasRenderer) canvasRenderer->Draw(lastPosition, position);
  }
  isTouchInside = isDrawing = false;
  // A lift during the pause raises no prediction, though its ink stays for the next one. A lift
  // outside the area can still raise one for what was drawn so far.
  if (ticker <= 0) {
    ticker = COUNT_DOWN_PREDICT;
    RaisePrediction();
  }
  StopDrawingSound();
}

void Game::OnTouchEnter(engine::BaseEventData* data) {
  if (!PrimaryPointer(data)) return;
  isTouchInside = true;
  // Empty unless a stroke is in progress, because StopDrawingSound resets it at the lift.
  if (drawingAmb) drawingAmb->UnPause();
}

void Game::OnTouchExit(engine::BaseEventData* data) {
  if (!PrimaryPointer(data)) return;
  isTouchInside = false;
  if (drawingAmb) drawingAmb->Pause();
}

void Game::StopDrawingSound() {
  if (drawingAmb) drawingAmb->Stop();
  drawingAmb.Reset();
}

void Game::Clear() {
  // The box has to go with the ink, or the next crop would still cover the erased drawing.
  hasBounds = false;
  minVector = maxVector = engine::Vec2(0);
  if (canvasRenderer) canvasRenderer->ClearImage();
}

void Game::UpdateRect(engine::Vec2 position) {
  // The first point becomes both corners; otherwise the zero vectors left by Clear would stretch
  // the box to the origin. Points (1, 4) and (3, 2) give the corners (1, 2) and (3, 4).
  minVector = hasBounds ? glm::min(minVector, position) : position;
  maxVector = hasBounds ? glm::max(maxVector, position) : position;
  hasBounds = true;
}

// --- prediction ---

engine::PixelRect Game::CropRect() const {
  engine::Camera* camera = engine::Camera::main();
  // An empty result also tells RaisePrediction that there may be no canvas, so it must return
  // before using one.
  if (!hasBounds || !camera || !canvasRenderer) return {};
  // The box is kept in world units and projected only here, so it follows the camera's state at
  // the time of the prediction.
  const engine::Vec3 lo = camera->WorldToScreenPoint({minVector, 0});
  const engine::Vec3 hi = camera->WorldToScreenPoint({maxVector, 0});
  return canvasRenderer->CropRect({lo.x, lo.y}, {hi.x, hi.y}, camera->TargetSize());
}

void Game::RaisePrediction() {
  if (isCorrect) return;
  const engine::PixelRect crop = CropRect();
  if (crop.IsEmpty() || !predefinedPredictTex) return;
  lastCrop = crop;
  canvasRenderer->PredictImage(crop, *predefinedPredictTex);
  if (tensorModel) tensorModel->PredictClass(predefinedPredictTex.get(), itemName);
}

void Game::OnPredictionResponse(const std::string& word, bool correct) {
  // Ignores an answer that comes after the right one, which would otherwise restart the win timer
  // or replace the winning words.
  if (isCorrect) return;
  isCorrect = correct;
  const std::string name = Localization::GetTextWithID(ItemTextId(word));
  engine::Random& random = engine::GlobalRandom();
  if (correct) {
    ShowDialog(NumberedText("AI_TEXT_BINGO_", random.RangeInclusive(1, MAX_BINGO_TEXT), name));
    tickerWin = 0;
    HapticFeedback::Generate(UIFeedbackType::Success);
    if (SoundSystem* sounds = SoundSystem::Instance())
      sounds->PlayRandomSFX(ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4);
  } else {
    // Starts the wait after which ShowTitle replaces the guess. Another wrong guess within that
    // time starts it over, so the newest guess gets the full time.
    titleTicker = 0;
    ShowDialog(NumberedText("AI_TEXT_", random.RangeInclusive(1, MAX_AI_GUESS_TEXT), name));
  }
}

void Game::ShowTitle() {
  // A wrong guess may have left the title timer running; the winning words must not be overwritten
  // when it ends.
  if (isCorrect) return;
  const engine::Scene* scene = gameObject().scene();
  if (!scene) return;
  // The scene's name in capitals serves as the text ID; unlike in ItemTextId, spaces are not
  // replaced.
  ShowDialog(Localization::GetTextWithID(UpperAscii(scene->name())));
}

// The machine's words go to the game view's bubble and to the HUD's label.
void Game::ShowDialog(const std::string& text) {
  if (dialogTriggerAction) dialogTriggerAction(text);
  if (hud) hud->SetGuess(text);
}

}  // namespace DrawAI

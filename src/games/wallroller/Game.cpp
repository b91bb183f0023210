/*
 * Runs the game as a state machine: UpdateGame advances the timed states and polls a running
 * slide, while SetState does the entry work of a new state. After a short wait a wall's tiles are
 * collected, a swipe picks a destination tile, and slides paint tiles until the painted count
 * reaches the paintable count. OnActiveTiles paints during a slide; UpdateRunning paints the tile
 * where it stops and decides what follows. One ticker serves the wait, the turns and the final
 * spin, so SwitchFace and EnterResult set it back to zero.
 */
#include "games/wallroller/Game.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "games/wallroller/CharacterItem.h"
#include "games/wallroller/WallItem.h"
#include "play/GeneralHUD.h"
#include "play/LevelHUD.h"
#include "sound/SoundSystem.h"

namespace WallRollerGame {

namespace {

// Null for an event of another kind and for pointer ids above 0, so further fingers are ignored by
// the handlers that test the result.
engine::PointerEventData* PrimaryPointer(engine::BaseEventData* data) {
  auto* pointer = dynamic_cast<engine::PointerEventData*>(data);
  return pointer && pointer->pointerId <= 0 ? pointer : nullptr;
}

const engine::Vec3 kWorldUp{0, 1, 0}, kWorldRight{1, 0, 0};

}  // namespace

// --- life cycle ---

void Game::BeginGame(bool isRefresh) {
  Framework::BeginGame(isRefresh);
  PushHud(isRefresh);
  if (character) {
    AddObject(character.Get());
    character->SetColor(wallColor);
  }
  if (wallMaterial) {
    // The colour is set on a clone, which leaves the scene's own material unchanged; tiles painted
    // later share this one copy.
    wallMaterial = wallMaterial->Clone();
    wallMaterial->SetColor("_Color", wallColor);
  }
}

void Game::EndGame(bool isRefresh) {
  Framework::EndGame(isRefresh);
  hud.Reset();
  LevelHUD::Close(isRefresh);
}

void Game::PushHud(bool isRefresh) {
  // The callback tests its Ref before storing the view, so a call that finds the game gone does
  // nothing.
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->hud = engine::Ref<UIView>(view);
  });
}

// --- input ---

void Game::OnPointerDownOrEnter(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer || state != STATE::CHECK_GESTURE) return;
  isTouchDown = true;
  lastPosition = pointer->pointerPressRaycast.worldPosition;
}

void Game::OnPointerUpOrExit(engine::BaseEventData* data) {
  // Works in every state: a finger lifted during a slide must not still count as held when
  // gestures are read again.
  if (PrimaryPointer(data)) isTouchDown = false;
}

// The press point is kept after a swipe: a finger still held when the
// painter stops swipes again, in its direction from the press point.
void Game::OnPointerDrag(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = PrimaryPointer(data);
  if (!pointer || state != STATE::CHECK_GESTURE || !isTouchDown) return;
  if (const auto gesture = ReadSwipe(pointer->pointerCurrentRaycast.worldPosition - lastPosition, MAX_GESTURE_DISTANCE))
    UpdateGesture(*gesture);
}

// --- slides ---

std::vector<bool> Game::PaintableTiles() const {
  std::vector<bool> out;
  for (const engine::Ref<WallItem>& tile : items) out.push_back(tile && tile->IsPaintable());
  return out;
}

void Game::UpdateGesture(GESTURE gesture) {
  const int from = characterPostionIndex;
  const int to = SlideDestination(PaintableTiles(), Width, Height, from, gesture);
  if (to == from) return;
  // Set before RUNNING is entered: SetState sends the painter to the new index, and OnActiveTiles
  // derives the passed tiles from the old index and the direction.
  lastCharacterIndex = from;
  characterPostionIndex = to;
  currentMovement = gesture;
  SetState(STATE::RUNNING);
}

void Game::OnActiveTiles() {
  // Counted up first, because step 0 is the start tile. With Height 4, a RIGHT slide from tile 1
  // paints 5, 9 and 13 on successive calls, which relies on tiles lying one world unit apart.
  ++overItemCount;
  PaintTile(PassedTile(lastCharacterIndex, overItemCount, currentMovement, Width, Height));
}

void Game::PaintTile(int index) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
  WallItem* tile = items[index].Get();
  // Skipping painted tiles keeps tilesCount comparable with maxTiles, however often slides cross
  // the same tile.
  if (!tile || !tile->IsPaintable() || tile->IsActive()) return;
  tile->SetMaterial(wallMaterial);
  ++tilesCount;
}

// --- states ---

void Game::SetState(STATE newState) {
  if (newState == state) return;
  // Stored before the entry work, since that work may call SetState again: a wall without
  // paintable tiles goes from ENTER_FACE on to SWITCH_FACE within the same call.
  state = newState;
  switch (state) {
    case STATE::SWITCH_FACE: SwitchFace(); break;
    case STATE::ENTER_FACE: EnterFace(); break;
    case STATE::RUNNING:
      overItemCount = 0;
      if (character && characterPostionIndex < static_cast<int>(items.size()) && items[characterPostionIndex])
        character->MoveTo(items[characterPostionIndex]->transform().position());
      break;
    case STATE::RESULT: EnterResult(); break;
    case STATE::PREPARING:
    case STATE::CHECK_GESTURE: break;
  }
}

void Game::SwitchFace() {
  ticker = 0;
  startQuaternion = transform().rotation();
  // The index starts at −1, so the first call gives 0 and enters that wall without a turn; 1 to 3
  // turn the house first, and 4 leads to the result.
  ++currentFaceID;
  if (currentFaceID > 3) SetState(STATE::RESULT);
  else if (currentFaceID > 0) nextQuaternion = startQuaternion * engine::QuatAngleAxis(90, kWorldUp);
  else SetState(STATE::ENTER_FACE);
}

void Game::SpawnCharacterOn(int index) {
  characterPostionIndex = index;
  if (character) character->SpawnAt(items[index]->transform().position());
  PaintTile(index);
}

void Game::EnterFace() {
  items.clear();
  tilesCount = maxTiles = 0;
  const engine::Transform* wall =
      static_cast<size_t>(currentFaceID) < WallParent.size() ? WallParent[currentFaceID].Get() : nullptr;
  if (wall)
    for (engine::Transform* child : wall->children())
      if (WallItem* tile = child->gameObject().GetComponent<WallItem>()) items.emplace_back(tile);
  if (character && wall) character->transform().SetRotation(wall->rotation());
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]->IsPaintable()) ++maxTiles;
    if (items[i]->IsStartPoint) SpawnCharacterOn(static_cast<int>(i));
  }
  if (maxTiles == 0) {
    SetState(STATE::SWITCH_FACE);
    return;
  }
  if (!character || !character->gameObject().activeSelf() || character->IsFinish()) {
    // Fallback when the loop above left no painter ready. maxTiles is above zero here, so the
    // search finds a tile and the index is valid.
    const auto first = std::find_if(items.begin(), items.end(), [](const auto& t) { return t->IsPaintable(); });
    SpawnCharacterOn(static_cast<int>(first - items.begin()));
  }
  SetState(STATE::CHECK_GESTURE);
}

void Game::EnterResult() {
  cameraTicker = ticker = 0;
  startQuaternion = transform().rotation();
  nextQuaternion = startQuaternion * engine::QuatAngleAxis(90, kWorldUp);
  if (engine::Camera* camera = engine::Camera::main()) {
    startCamPosition = camera->transform().position();
    nextCamPosition = startCamPosition + cameraOffset;
    startCamRotation = camera->transform().rotation();
    nextCamRotation = startCamRotation * engine::QuatAngleAxis(15.5f, kWorldRight);
  }
}

// --- frames ---

void Game::UpdateGame(float dt) {
  Framework::UpdateGame(dt);
  switch (state) {
    case STATE::PREPARING:
      ticker += dt;
      if (ticker >= WAIT_TIMER) SetState(STATE::SWITCH_FACE);
      break;
    case STATE::SWITCH_FACE: UpdateSwitchFace(dt); break;
    case STATE::RUNNING: UpdateRunning(); break;
    case STATE::RESULT: UpdateResult(dt); break;
    case STATE::ENTER_FACE:
    case STATE::CHECK_GESTURE: break;
  }
}

void Game::UpdateSwitchFace(float dt) {
  bool turned = false;
  if (ticker < ROTATE_TIMER) {
    ticker += dt;
    if (ticker >= ROTATE_TIMER) {
      ticker = ROTATE_TIMER;
      turned = true;
    }
  }
  // The ticker runs from 0 to 0.5, so doubling it gives a blend from 0 to 1. The full turn is
  // applied before EnterFace, which copies the wall's rotation and reads tile positions.
  transform().SetRotation(engine::QuatLerp(startQuaternion, nextQuaternion, ticker * 2));
  if (turned) SetState(STATE::ENTER_FACE);
}

void Game::UpdateRunning() {
  if (!character || character->IsRunning()) return;
  // The stop tile is painted here whatever the step calls did. A LEFT slide that ends on tile 0
  // needs this, as PassedTile returns −1 for it.
  PaintTile(characterPostionIndex);
  if (tilesCount < maxTiles) {
    SetState(STATE::CHECK_GESTURE);
    return;
  }
  character->Finish();
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4);
  if (auto* general = dynamic_cast<GeneralHUD*>(hud.Get())) general->NextTarget();
  SetState(STATE::SWITCH_FACE);
}

// The house turns 90° five times and 45° once, half a second each (the
// ticker is held at 0.5 so a turn never overshoots); the camera rises and
// tips down over three seconds; the level is won when the spin ends.
void Game::UpdateResult(float dt) {
  if (ticker < ROTATE_END_TIMER && rotateAroundCount <= 5) {
    ticker = std::min(ticker + dt, ROTATE_END_TIMER);
    transform().SetRotation(engine::QuatLerp(startQuaternion, nextQuaternion, ticker * 2));
    if (ticker >= ROTATE_END_TIMER) {
      ticker = 0;
      // EnterResult prepared the first quarter turn; k = 0 to 3 prepare four more, k = 4 the 45°
      // one, and k = 5 wins. The count is then 6, so the outer test fails and SetWin is not called
      // again.
      const int k = rotateAroundCount++;
      if (k >= 5) {
        SetWin();
      } else {
        startQuaternion = transform().rotation();
        nextQuaternion = startQuaternion * engine::QuatAngleAxis(k == 4 ? 45.0f : 90.0f, kWorldUp);
      }
    }
  }
  if (cameraTicker < CAMERA_ZOOM_TIMER) {
    cameraTicker = std::min(cameraTicker + dt, CAMERA_ZOOM_TIMER);
    const float t = cameraTicker / CAMERA_ZOOM_TIMER;
    if (engine::Camera* camera = engine::Camera::main()) {
      camera->transform().SetRotation(engine::QuatLerp(startCamRotation, nextCamRotation, t));
      // Cosine ease, slow at both ends: t = 0.25 gives about 0.15 and t = 0.5 gives 0.5. The
      // rotation uses plain t.
      const float eased = (1 - std::cos(glm::pi<float>() * t)) / 2;
      camera->transform().SetPosition(startCamPosition + (nextCamPosition - startCamPosition) * eased);
    }
  }
}

}  // namespace WallRollerGame

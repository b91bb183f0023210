/*
 * Runs a round from spawning to outcome. Awake gathers the enemies and pools, BeginGame starts two
 * loads, and the HUD's arrival sets PLAYING. UpdateGame then sends out enemies, while a recognised
 * stroke goes through ProcessGesture and SpawnWeapon and comes back as OnWeaponHitObstacle. The
 * last hit, or an enemy at the knight, sets RESULT. From then on activeItems is fixed: empty means
 * a win, anything left a loss.
 */
#include "games/lineknight/Game.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "play/LevelHUD.h"
#include "recognition/gesture/GestureReading.h"
#include "recognition/gesture/RecognizerDataLoader.h"
#include "sound/SoundSystem.h"

namespace LineKnightGame {

namespace {

engine::PointerEventData* AsPointer(engine::BaseEventData* data) {
  return dynamic_cast<engine::PointerEventData*>(data);
}

}  // namespace

// --- life cycle ---

void Game::Awake() {
  Framework::Awake();
  items.clear();
  if (ObstaclesParent)
    for (engine::Transform* child : ObstaclesParent->children())
      if (ObstacleItem* item = child->gameObject().GetComponent<ObstacleItem>()) items.emplace_back(item);
  if (FXTemplate) fxPool = std::make_unique<FXPool>(*FXTemplate, 1, &transform());
  if (WeaponTemplate)
    weaponPool = std::make_unique<Lumetta::Utilities::SceneObjectPool>(*WeaponTemplate, 1, &transform());
}

void Game::BeginGame(bool isRefresh) {
  Framework::BeginGame(isRefresh);
  // Runs before anything can spawn, which lets SpawnWeapon use weaponPool and bobAnimator without
  // null checks.
  CheckSettings();
  stroke.trail = trailObject;
  stroke.space = TouchZone;
  spawnRandom.Seed(SpawnSeed(engine::Engine::Current().settings().seed, randomSeed));
  // Both loads answer through callbacks, so each holds a Ref and checks that the game still
  // exists.
  StartTask(
      Lumetta::LoadRecognizerData(FILE_NAME, [self = engine::Ref<Game>(this)](const Lumetta::RecognizerData& data) {
        if (self) self->OnDataLoaded(data);
      }));
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->OnHUDLoaded(view);
  });
}

void Game::EndGame(bool isRefresh) {
  Framework::EndGame(isRefresh);
  hud.Reset();
  LevelHUD::Close(isRefresh);
}

// A level that cannot send out weapons or show its knight is broken content.
void Game::CheckSettings() const {
  const std::string where = "LineKnightGame.Game on \"" + gameObject().name + "\": ";
  if (!WeaponTemplate) throw std::runtime_error(where + "WeaponTemplate is not set");
  if (!FXTemplate) throw std::runtime_error(where + "FXTemplate is not set");
  if (!bobAnimator) throw std::runtime_error(where + "bobAnimator is not set");
  if (items.empty()) throw std::runtime_error(where + "ObstaclesParent holds no ObstacleItem");
}

void Game::OnDataLoaded(const Lumetta::RecognizerData& data) {
  Recognizer.InitData(data.Content);
  // Raised after InitData, so that it does not announce the gesture data before the recognizer
  // holds it.
  stroke.capture.isGestureDataLoaded = true;
}

// Play starts only once the HUD is there to count the knock-outs.
void Game::OnHUDLoaded(UIView* view) {
  hud = engine::Ref<GeneralHUD>(dynamic_cast<GeneralHUD*>(view));
  // A view of another type casts to null; the round still starts, but nothing is counted on
  // screen.
  if (hud) {
    hud->Reset();
    hud->SetTarget(static_cast<int>(items.size()));
  }
  if (state != STATE::PLAYING) SetState(STATE::PLAYING);
}

// --- rounds ---

void Game::SetState(STATE newState) {
  // A repeat is ignored, so a second enemy reaching the knight does not restart the wait.
  if (newState == state) return;
  state = newState;
  // One ticker serves both the spawn interval and the wait after the round, so a change of state
  // must restart it.
  ticker = 0;
  if (state != STATE::RESULT) return;
  if (activeItems.empty()) {
    if (bobAnimator) bobAnimator->SetTrigger("win");
    return;
  }
  for (const engine::Ref<ObstacleItem>& item : activeItems)
    if (item) item->TriggerWin();
}

void Game::UpdateGame(float dt) {
  Framework::UpdateGame(dt);
  if (state == STATE::PLAYING && ticker < spawnTime) {
    ticker += dt;
    if (ticker >= spawnTime) {
      // The overshoot is kept for an even pace: 0.48 + 0.05 with spawnTime 0.5 leaves 0.03.
      ticker -= spawnTime;
      SpawnObstacles();
    }
  } else if (state == STATE::RESULT && ticker < WAIT_TIMER) {
    ticker += dt;
    // ticker stays at or above WAIT_TIMER from here, so the branch is not entered again and the
    // outcome is set once.
    if (ticker >= WAIT_TIMER) activeItems.empty() ? SetWin() : SetLose();
  }
}

void Game::SpawnObstacles() {
  // With 10 enemies, 9 sent out and numSpawn 3, left is 1 and one enemy appears.
  const int left = static_cast<int>(items.size()) - obstacleCount;
  const engine::Vec3 centre = transform().position();
  for (int i = 0; i < std::min(numSpawn, left); ++i) {
    const SpawnDraw draw = DrawSpawn(spawnRandom);
    ObstacleItem* item = items[obstacleCount++].Get();
    if (!item) continue;  // destroyed with its scene
    item->transform().SetPosition(centre + Radius * engine::Vec3(std::cos(draw.angle), 0, std::sin(draw.angle)));
    // Must follow SetPosition: the walking direction is worked out from where the enemy stands
    // now.
    item->SetDestination(centre);
    const size_t sign = static_cast<size_t>(draw.gesture);
    item->SetGesture(sign < gestureSprites.size() ? gestureSprites[sign] : nullptr, draw.gesture);
    if (!item->gameObject().activeSelf()) item->gameObject().SetActive(true);
    activeItems.emplace_back(item);
    AddObject(item);
  }
}

// Only while playing: a stroke finished after the round ended must not
// take an enemy off the list that decides the outcome.
void Game::ProcessGesture(std::string_view gestureName) {
  const std::optional<int> number = Lumetta::ReadGestureNumber(gestureName);
  if (!number || state != STATE::PLAYING) return;
  const auto target = std::find_if(activeItems.begin(), activeItems.end(), [&](const engine::Ref<ObstacleItem>& item) {
    return item && static_cast<int>(item->Gesture()) == *number;
  });
  if (target == activeItems.end()) return;
  // Taken before erase, which invalidates target. Removing the enemy at launch rather than at the
  // hit lets a second stroke with the same digit pick the next one.
  ObstacleItem* enemy = target->Get();
  activeItems.erase(target);
  SpawnWeapon(enemy);
  enemy->LockOn();
}

void Game::SpawnWeapon(ObstacleItem* target) {
  WeaponItem* weapon = weaponPool->Get<WeaponItem>();
  if (!weapon) return;  // a template without a WeaponItem
  PlaySound(ExSoundIDs::SFX_COLLECT_ITEM_1, ExSoundIDs::SFX_COLLECT_ITEM_4);
  AddObject(weapon);
  weapon->transform().SetPosition(transform().position());
  weapon->SetTarget(target);
  weapon->gameObject().SetActive(true);
  if (engine::Transform* knight = Knight()) knight->LookAt(target->transform().position());
  bobAnimator->SetTrigger("action");
}

void Game::OnWeaponHitObstacle(ObstacleItem* item, WeaponItem* weapon) {
  PlaySound(ExSoundIDs::SFX_WHOOP_SMALL_1, ExSoundIDs::SFX_WHOOP_SMALL_4);
  if (item) {
    if (fxPool) fxPool->PlayAt(item->transform().position());
    item->Done();
  }
  if (weapon) weaponPool->Deactive(&weapon->gameObject());
  CountNextTarget();
}

void Game::CountNextTarget() {
  if (hud) hud->NextTarget();
  // With 5 enemies the fifth hit ends the round. After an enemy has reached the knight the state
  // is already RESULT, so late hits do not restart the wait.
  if (++targetCount >= static_cast<int>(items.size())) SetState(STATE::RESULT);
}

void Game::OnObstaclehitBob() {
  engine::Transform* knight = Knight();
  if (knight && knight->gameObject().activeSelf()) {
    knight->gameObject().SetActive(false);
    if (fxPool) fxPool->PlayAt(knight->position());
    PlaySound(ExSoundIDs::SFX_IMPACT_HARD_1, ExSoundIDs::SFX_IMPACT_HARD_3);
  }
  // An untargeted arrival is still in activeItems, which makes this a loss.
  SetState(STATE::RESULT);
}

// The knight's parent: the object that turns towards targets and vanishes when hit.
engine::Transform* Game::Knight() const {
  if (!bobAnimator) return nullptr;
  engine::Transform* parent = bobAnimator->transform().parent();
  return parent ? parent : &bobAnimator->transform();
}

void Game::PlaySound(ExSoundIDs from, ExSoundIDs to) const {
  if (SoundSystem* sound = SoundSystem::Instance()) sound->PlayRandomSFX(from, to);
}

// --- strokes ---

void Game::OnPointerDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = AsPointer(data);
  // The press checks the state but drag and release do not: a stroke in progress may finish, and
  // ProcessGesture drops it if the round is over.
  if (pointer && state == STATE::PLAYING) stroke.Down(pointer->pointerPressRaycast.worldPosition);
}

void Game::OnDrag(engine::BaseEventData* data) {
  if (engine::PointerEventData* pointer = AsPointer(data)) stroke.Drag(pointer->pointerCurrentRaycast.worldPosition);
}

void Game::OnPointerUp(engine::BaseEventData* data) {
  if (!AsPointer(data)) return;
  const std::optional<std::string> gesture =
      stroke.Up([this](const std::vector<engine::Vec2>& points) { return Lumetta::BestMatchName(Recognizer, points); });
  if (gesture) ProcessGesture(*gesture);
}

}  // namespace LineKnightGame

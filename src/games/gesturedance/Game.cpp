/*
 * Drives the dance level as a small state machine. UpdateGame handles the timed states, PREPARING,
 * DANCE and RESULT, which share one ticker, while PLAYING waits for strokes. A stroke goes through
 * the pointer handlers to the recognizer, and the resulting name goes to ProcessGesture, which
 * removes an icon and starts the dance once the row is empty. SetState runs the entry actions of
 * each state. Icons and bursts are borrowed from two pools that BeginGame must create before the
 * first row.
 */
#include "games/gesturedance/Game.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "games/gesturedance/GestureRow.h"
#include "games/props/ParticleSystemLifeCheck.h"
#include "play/GeneralHUD.h"
#include "play/LevelHUD.h"
#include "recognition/gesture/RecognizerDataLoader.h"
#include "services/util/Logger.h"
#include "sound/SoundSystem.h"

namespace GestureDanceGame {

namespace {

engine::PointerEventData* AsPointer(engine::BaseEventData* data) {
  return dynamic_cast<engine::PointerEventData*>(data);
}

engine::Vec2 XY(const engine::Vec3& p) { return {p.x, p.y}; }

}  // namespace

// --- life cycle ---

void Game::BeginGame(bool isRefresh) {
  Framework::BeginGame(isRefresh);
  // Must come before the pools: they dereference the templates, and the pool size relies on
  // MaxItemsOnOneRound being at least 1.
  CheckSettings();
  PushHud(isRefresh);
  gestureRandom.Seed(RowSeed(randomSeed, engine::Engine::Current().settings().seed));
  // A setting of 2 gives pools of 2, while a setting of 5 gives pools of 3.
  const int poolSize = std::min(MAX_GESTURES, MaxItemsOnOneRound);
  gesturePool = std::make_unique<Lumetta::Utilities::SceneObjectPool>(*GestureTemplate, poolSize, gestureParent.Get());
  fxPool = std::make_unique<Lumetta::Utilities::SceneObjectPool>(*FXTemplate, poolSize, gestureParent.Get());
  // The level stays in PREPARING until this callback has run. It holds a Ref and tests it, because
  // the game may be gone by then.
  StartTask(
      Lumetta::LoadRecognizerData(FILE_NAME, [self = engine::Ref<Game>(this)](const Lumetta::RecognizerData& data) {
        if (self) self->OnDataLoaded(data);
      }));
  StartDiscoMusic();
}

void Game::EndGame(bool isRefresh) {
  Framework::EndGame(isRefresh);
  hud.Reset();
  LevelHUD::Close(isRefresh);
  // This applies when the level is left while the dance music plays. After a win the reference is
  // already cleared, so the branch is skipped.
  if (discoMusic && discoMusic->isPlaying()) {
    StopDiscoMusic();
    if (SoundSystem* sound = SoundSystem::Instance()) sound->ResumeBGMVolume();
  }
}

// A level that cannot make its icons and bursts is broken content: say
// which setting is missing. A row needs at least one icon.
void Game::CheckSettings() {
  const std::string where = "GestureDanceGame.Game on \"" + gameObject().name + "\": ";
  if (!GestureTemplate) throw std::runtime_error(where + "GestureTemplate is not set");
  if (!FXTemplate) throw std::runtime_error(where + "FXTemplate is not set");
  if (!gestureParent) throw std::runtime_error(where + "gestureParent is not set");
  if (MaxItemsOnOneRound < 1) {
    Lumetta::Utilities::Logger::Error(where + "MaxItemsOnOneRound " + std::to_string(MaxItemsOnOneRound) +
                                      " is below 1; rows hold one icon");
    MaxItemsOnOneRound = 1;
  }
  if (gestureIcons.size() != static_cast<size_t>(GESTURES::COUNT))
    Lumetta::Utilities::Logger::Error(where + "gestureIcons holds " + std::to_string(gestureIcons.size()) +
                                      " sprites instead of 6; icons without one show the template's sprite");
}

void Game::PushHud(bool isRefresh) {
  LevelHUD::Open(GeneralHUD::PATH, isRefresh, [self = engine::Ref<Game>(this)](UIView* view) {
    if (self) self->hud = engine::Ref<UIView>(view);
  });
}

void Game::OnDataLoaded(const Lumetta::RecognizerData& data) {
  // The templates go in before the flag is set, since the flag lets the level leave PREPARING and
  // accept strokes.
  Recognizer.InitData(data.Content);
  stroke.isGestureDataLoaded = true;
}

// --- sound ---

void Game::StartDiscoMusic() {
  SoundSystem* sound = SoundSystem::Instance();
  if (!sound) return;
  // Silenced before the music starts, so that CrossFade can raise it from nothing.
  sound->OnAmbVolumeChange(0, false);
  discoMusic = engine::Ref<engine::AudioSource>(sound->PlayAmbience(ExSoundIDs::DISCO_MUSIC));
}

void Game::StopDiscoMusic() {
  if (discoMusic) discoMusic->Stop();
  discoMusic.Reset();
}

void Game::CrossFade(float discoLevel) {
  SoundSystem* sound = SoundSystem::Instance();
  if (!sound) return;
  sound->OnAmbVolumeChange(discoLevel, false);
  sound->OnMusicVolumeChange(1 - discoLevel, false);
}

void Game::PlayImpact() {
  if (SoundSystem* sound = SoundSystem::Instance())
    sound->PlayRandomSFX(ExSoundIDs::SFX_IMPACT_HARD_1, ExSoundIDs::SFX_IMPACT_HARD_3);
}

// --- states ---

void Game::SetState(STATE newState) {
  if (newState == state) return;
  // Stored before the entry actions run, because they may call SetState again: GENERATE_GESTURES
  // moves on to PLAYING within the same call.
  state = newState;
  switch (state) {
    case STATE::GENERATE_GESTURES:
      GenerateGestures();
      SetState(STATE::PLAYING);
      break;
    case STATE::DANCE: StartDance(); break;
    case STATE::RESULT: ShowResult(); break;
    case STATE::PREPARING:
    case STATE::PLAYING: break;
  }
}

void Game::StartDance() {
  ticker = 0;
  int next = animationIndex;
  while (next == animationIndex) next = engine::GlobalRandom().Range(0, MAX_ANIMATIONS);
  animationIndex = next;
  if (wizard) wizard->SetTrigger(std::to_string(animationIndex));
}

void Game::ShowResult() {
  // The result reuses the ticker that the last dance left at WAIT_TIME; without the reset it would
  // be over at once.
  ticker = 0;
  PlayImpact();
  if (wizard) {
    GenerateFXAt(wizard->transform().position());
    wizard->gameObject().SetActive(false);
  }
  if (duck) duck->gameObject().SetActive(true);
}

bool Game::Tick(float dt) {
  // With dt 0.5 the fourth call brings the ticker to 2.0 and returns true, as does each later call
  // until a state entry resets the ticker.
  if (ticker < WAIT_TIME) ticker += dt;
  return ticker >= WAIT_TIME;
}

// Each fade, dance and result ends on the frame its ticker reaches
// WAIT_TIME. (Waiting for the ticker to pass it instead would stall for
// ever at a frame time that adds up to exactly WAIT_TIME, since the ticker
// stops growing there.)
void Game::UpdateGame(float dt) {
  Framework::UpdateGame(dt);
  switch (state) {
    case STATE::PREPARING:
      // The ticker keeps growing past WAIT_TIME while the data is still loading, hence the cap on
      // the level: 1 second gives 0.5, and 3 seconds would give 1.5 but is held at 1.
      if (ticker < WAIT_TIME || !stroke.isGestureDataLoaded) {
        ticker += dt;
        CrossFade(std::min(ticker * 0.5f, 1.0f));
      }
      if (ticker >= WAIT_TIME && stroke.isGestureDataLoaded) SetState(STATE::GENERATE_GESTURES);
      break;
    case STATE::DANCE:
      if (Tick(dt)) {
        ++currentRound;
        // With MaxRounds 3, the first two dances lead to a new row and the third to the result.
        SetState(currentRound >= MaxRounds ? STATE::RESULT : STATE::GENERATE_GESTURES);
      }
      break;
    case STATE::RESULT: {
      const bool done = Tick(dt);
      // Runs after Tick, so the last frame reaches dance level 0 and background level 1 before the
      // music is stopped.
      CrossFade(1 - std::min(ticker * 0.5f, 1.0f));
      if (done) {
        // Stopped before the ambience volume returns to 1; the other way round, the dance music
        // would jump back to full level.
        StopDiscoMusic();
        if (SoundSystem* sound = SoundSystem::Instance()) sound->OnAmbVolumeChange(1, false);
        SetWin();
      }
      break;
    }
    case STATE::GENERATE_GESTURES:
    case STATE::PLAYING: break;
  }
}

// --- the row ---

void Game::GenerateGestures() {
  gestureItems.clear();
  const std::vector<GESTURES> row = DrawGestureRow(gestureRandom, MaxItemsOnOneRound);
  for (size_t i = 0; i < row.size(); ++i) {
    GestureItem* item = gesturePool->Get<GestureItem>();
    if (!item) continue;  // a template without a GestureItem: nothing to show
    const size_t icon = static_cast<size_t>(row[i]);
    item->SetIcon(icon < gestureIcons.size() ? gestureIcons[icon] : nullptr);
    item->SetGesture(row[i]);
    item->transform().SetLocalPosition({static_cast<float>(i) * ITEM_WIDTH, 0, 0});
    item->gameObject().SetActive(true);
    gestureItems.emplace_back(item);
  }
  const engine::Vec3 at = gestureParent->localPosition();
  // Three icons stand at 0, 3 and 6, so the parent moves to -3 and they appear at -3, 0 and 3. The
  // row has at least one icon, which keeps the unsigned size() - 1 from wrapping.
  gestureParent->SetLocalPosition({-static_cast<float>(row.size() - 1) * ITEM_WIDTH * 0.5f, at.y, at.z});
}

void Game::ProcessGesture(std::string_view gestureName) {
  auto shown =
      std::find_if(gestureItems.begin(), gestureItems.end(), [gestureName](const engine::Ref<GestureItem>& item) {
        return item && GestureName(item->Gesture()) == gestureName;
      });
  if (shown == gestureItems.end()) return;
  // Taken out as a plain pointer because erase invalidates the iterator. In a row O, CHECK, O, the
  // name "O" removes the left icon; the others keep their places.
  GestureItem* item = shown->Get();
  gesturePool->Deactive(&item->gameObject());
  PlayImpact();
  GenerateFXAt(item->transform().position());
  gestureItems.erase(shown);
  if (gestureItems.empty()) SetState(STATE::DANCE);
}

void Game::GenerateFXAt(const engine::Vec3& position) {
  ParticleSystemLifeCheck* fx = fxPool->Get<ParticleSystemLifeCheck>();
  if (!fx) return;
  // Set before Play, so that a burst that stops finds its way back to the pool. The burst may
  // outlast the game, hence the tests of both the game and its pool.
  fx->ItemStoppedCallback = [self = engine::Ref<Game>(this)](engine::GameObject& done) {
    if (self && self->fxPool) self->fxPool->Deactive(&done);
  };
  fx->transform().SetPosition(position);
  fx->gameObject().SetActive(true);
  fx->Play();
}

// --- strokes ---

void Game::OnPointerDown(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = AsPointer(data);
  // Strokes begin only while a row is waiting; the drag and release handlers leave it to the
  // stroke to know whether one is under way.
  if (!pointer || state != STATE::PLAYING) return;
  const engine::Vec3 at = pointer->pointerPressRaycast.worldPosition;
  stroke.Down(XY(at));
  if (trailObject) {
    trailObject->transform().SetPosition(at);
    trailObject->Play();
  }
}

void Game::OnDrag(engine::BaseEventData* data) {
  engine::PointerEventData* pointer = AsPointer(data);
  if (!pointer) return;
  const engine::Vec3 at = pointer->pointerCurrentRaycast.worldPosition;
  if (stroke.Drag(XY(at)) && trailObject) trailObject->transform().SetPosition(at);
}

void Game::OnPointerUp(engine::BaseEventData* data) {
  if (!AsPointer(data)) return;
  const std::optional<std::string> gesture =
      stroke.Up([this](const std::vector<engine::Vec2>& points) { return Recognize(points); });
  if (!gesture) return;
  ProcessGesture(*gesture);
  if (trailObject) trailObject->Stop();
}

std::optional<std::string> Game::Recognize(const std::vector<engine::Vec2>& points) const {
  const Lumetta::DollarRecognizer::Result result = Recognizer.Recognize(points);
  // No match means no gesture. A matched name must equal one of GESTURE_NAMES exactly to remove an
  // icon.
  if (!result.Match) return std::nullopt;
  return result.Match->Name;
}

}  // namespace GestureDanceGame

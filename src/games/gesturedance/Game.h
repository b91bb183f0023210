#pragma once
// GestureDance: a wizard on a disco floor under a row of one to
// MaxItemsOnOneRound gesture icons. Each stroke recognised as a shown
// gesture removes the first icon of that kind (impact sound and burst).
// A cleared row makes the wizard dance for WAIT_TIME seconds, then a new row
// comes; after MaxRounds dances the wizard turns into a duck and the level
// is won WAIT_TIME seconds later. There is no way to lose.
//
// The dance music fades in over the first WAIT_TIME seconds (the background
// music fades out) and back out over the result; these volume changes are
// never stored as the player's settings.
//
// The drawing area's pointer events are bound in the scene to
// OnPointerDown, OnDrag and OnPointerUp (every finger draws).
//
// The rows come from a random source seeded at each begin from
// `randomSeed` and the run's seed (RowSeed): with the reproducible seed of
// headless runs (1) a level shows the same rows every time it is played and
// stored bot strokes can draw them; a window run, seeded from the clock,
// shows other rows. The dance moves and sounds use the engine's shared
// random source.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/SceneObjectPool.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/event_data.h"
#include "games/gesturedance/GameItem.h"
#include "games/gesturedance/GestureItem.h"
#include "input/StrokeCapture.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/RecognizerData.h"
#include "ui/UIView.h"

namespace GestureDanceGame {

class Game : public BaseGame::Game<Game, GameItem> {
  using Framework = ::BaseGame::Game<Game, GameItem>;

 public:
  enum class STATE : int { PREPARING = 0, GENERATE_GESTURES = 1, PLAYING = 2, DANCE = 3, RESULT = 4 };

  static constexpr int MAX_ANIMATIONS = 6;  // the wizard's triggers "0" ... "5"
  static constexpr int MAX_GESTURES = 3;    // pool size for rows of up to three icons
  static constexpr int MIN_CHECK_POINTS = StrokeCapture::MIN_CHECK_POINTS;
  static constexpr const char* FILE_NAME = "recognizer.dat";
  static constexpr float ITEM_WIDTH = 3.0f;  // world units between icons
  static constexpr float WAIT_TIME = 2.0f;   // seconds of each fade, dance and result

  // --- scene settings ---
  int MaxRounds = 3;                                           // rows to clear before the win
  int MaxItemsOnOneRound = 3;                                  // largest number of icons in a row (at least 1)
  int randomSeed = 1;                                          // seeds the rows at each begin
  engine::Ref<engine::Animator> wizard;                        // triggers "0" ... "5" start the dances
  engine::Ref<engine::Animator> duck;                          // hidden until the result
  engine::Ref<engine::ParticleSystem> trailObject;             // follows the finger
  std::shared_ptr<engine::Template> FXTemplate;                // a burst with a ParticleSystemLifeCheck
  std::shared_ptr<engine::Template> GestureTemplate;           // one icon with a GestureItem
  engine::Ref<engine::Transform> gestureParent;                // the row; its local x centres it
  std::vector<std::shared_ptr<engine::Texture>> gestureIcons;  // one per GESTURES value

  // --- state ---
  STATE state = STATE::PREPARING;
  float ticker = 0;  // seconds into the current fade, dance or result
  int currentRound = 0;
  int animationIndex = -1;                             // the wizard's current dance, -1 before the first
  std::vector<engine::Ref<GestureItem>> gestureItems;  // icons still shown, in row order
  std::unique_ptr<Lumetta::Utilities::SceneObjectPool> gesturePool;
  std::unique_ptr<Lumetta::Utilities::SceneObjectPool> fxPool;
  engine::Ref<engine::AudioSource> discoMusic;
  StrokeCapture stroke;  // points, isTouchdown, isGestureDataLoaded
  Lumetta::DollarRecognizer Recognizer;
  engine::Random gestureRandom;
  engine::Ref<UIView> hud;

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void OnPointerDown(engine::BaseEventData* data);
  void OnDrag(engine::BaseEventData* data);
  void OnPointerUp(engine::BaseEventData* data);

  // Fills the recognizer from the loaded template file.
  void OnDataLoaded(const Lumetta::RecognizerData& data);
  // Enters `newState` and runs its entry actions; nothing when already in it.
  void SetState(STATE newState);
  // Replaces the row with a new random one, centred under gestureParent.
  void GenerateGestures();
  // Removes the first icon showing `gestureName` exactly ("O", "CHECK", ...);
  // a cleared row starts the dance. Other names change nothing.
  void ProcessGesture(std::string_view gestureName);
  // Plays a pooled burst at a world position.
  void GenerateFXAt(const engine::Vec3& position);

 private:
  void CheckSettings();
  void PushHud(bool isRefresh);
  void StartDiscoMusic();
  void StopDiscoMusic();
  // Dance music at `discoLevel`, background music at 1 - `discoLevel`.
  void CrossFade(float discoLevel);
  // Adds dt to ticker while below WAIT_TIME; true once it has reached it.
  bool Tick(float dt);
  void StartDance();
  void ShowResult();
  void PlayImpact();
  std::optional<std::string> Recognize(const std::vector<engine::Vec2>& points) const;
};

}  // namespace GestureDanceGame

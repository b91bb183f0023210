#pragma once
// LineKnight: a knight in the middle of a round arena. Enemies appear one
// spawn after another on a circle of Radius around it (numSpawn every
// spawnTime seconds, each at a random angle with a random sign, 0 or 1) and
// walk at it. A stroke recognised on "numbers.dat" as a digit sends a
// weapon at the first walking, untargeted enemy with that sign; its hit
// knocks the enemy out and advances the HUD counter. When every enemy is
// out the knight cheers and the level is won WAIT_TIMER seconds later; when
// an enemy reaches the knight, the knight vanishes, the untargeted enemies
// cheer, and the level is lost WAIT_TIMER seconds later (won if none was
// left untargeted).
//
// Strokes are taken in the local space of TouchZone, whose pointer events
// are bound in the scene to OnPointerDown, OnDrag and OnPointerUp.
//
// The spawn source is seeded at each begin from the engine's seed and the
// level's `randomSeed` (SpawnDraw.h): headless runs (fixed seed) show the
// same signs every time, so stored bot strokes can answer them; the window
// seeds the engine from the clock, so each run differs.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/SceneObjectPool.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/event_data.h"
#include "games/lineknight/GameItem.h"
#include "games/lineknight/ObstacleItem.h"
#include "games/lineknight/SpawnDraw.h"
#include "games/lineknight/WeaponItem.h"
#include "games/props/FXPool.h"
#include "input/TrailedStroke.h"
#include "play/GeneralHUD.h"
#include "recognition/gesture/DollarRecognizer.h"
#include "recognition/gesture/RecognizerData.h"
#include "sound/SoundIDs.h"

namespace LineKnightGame {

class Game : public BaseGame::Game<Game, GameItem> {
  using Framework = ::BaseGame::Game<Game, GameItem>;

 public:
  enum class STATE : int { PREPARING = 0, PLAYING = 1, RESULT = 2 };

  static constexpr float WAIT_TIMER = 2.0f;  // seconds from the round's end to the outcome
  static constexpr int MIN_CHECK_POINTS = StrokeCapture::MIN_CHECK_POINTS;
  static constexpr const char* FILE_NAME = "numbers.dat";

  // --- scene settings ---
  engine::Ref<engine::Animator> bobAnimator;  // the knight: "action", "win"; its parent turns and hides
  engine::Ref<engine::Transform> ObstaclesParent;
  float spawnTime = 0.5f;                                        // seconds between spawns
  int numSpawn = 1;                                              // enemies per spawn
  float Radius = 10;                                             // spawn circle, world units
  int randomSeed = 1;                                            // the level's part of the spawn seed
  std::vector<std::shared_ptr<engine::Texture>> gestureSprites;  // sign per GESTURES value
  engine::Ref<engine::Transform> TouchZone;
  engine::Ref<engine::ParticleSystem> trailObject;
  std::shared_ptr<engine::Template> FXTemplate;
  std::shared_ptr<engine::Template> WeaponTemplate;

  // --- state ---
  std::vector<engine::Ref<ObstacleItem>> items;        // every enemy, in child order
  std::vector<engine::Ref<ObstacleItem>> activeItems;  // walking, untargeted, in spawn order
  int obstacleCount = 0;
  int targetCount = 0;
  STATE state = STATE::PREPARING;
  float ticker = WAIT_TIMER;
  engine::Ref<GeneralHUD> hud;
  std::unique_ptr<FXPool> fxPool;
  std::unique_ptr<Lumetta::Utilities::SceneObjectPool> weaponPool;
  TrailedStroke stroke;
  Lumetta::DollarRecognizer Recognizer;
  engine::Random spawnRandom;

  // Enemies and weapons join the item list when they are sent out.
  Game() { autoAddItems = false; }

  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void OnPointerDown(engine::BaseEventData* data);
  void OnDrag(engine::BaseEventData* data);
  void OnPointerUp(engine::BaseEventData* data);

  void OnDataLoaded(const Lumetta::RecognizerData& data);
  void OnHUDLoaded(UIView* view);
  void SetState(STATE newState);
  // Sends out the next min(numSpawn, enemies left) enemies.
  void SpawnObstacles();
  // Targets the first walking enemy whose sign `gestureName` reads as.
  void ProcessGesture(std::string_view gestureName);
  void SpawnWeapon(ObstacleItem* target);
  void OnWeaponHitObstacle(ObstacleItem* item, WeaponItem* weapon);
  void OnObstaclehitBob();
  void CountNextTarget();

 private:
  void CheckSettings() const;
  engine::Transform* Knight() const;
  void PlaySound(ExSoundIDs from, ExSoundIDs to) const;
};

}  // namespace LineKnightGame

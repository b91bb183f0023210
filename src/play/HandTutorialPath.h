#pragma once
// A pointing hand that shows which stroke to draw: it fades in at the first
// point of a path, glides through the points, fades out, waits and starts
// again, until the level dismisses it. The path is the children of
// `pointsRoot` (their local positions, in child order), in the same space
// as the hand's local position.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

class HandTutorialPath : public engine::Component {
 public:
  enum class STATE : int32_t { NONE = 0, HIDE = 1, SHOW = 2, FADE_IN = 3, FADE_OUT = 4, PLAYING = 5, WAIT = 6 };
  static constexpr float FADE_TIMER = 0.25f;  // seconds per fade

  // --- scene settings ---
  engine::Ref<engine::Transform> displayTransform;  // shown and hidden; default: own node
  engine::Ref<engine::SpriteRenderer> handDisplay;  // colour, local position and scale animated
  engine::Ref<engine::Transform> pointsRoot;        // its children are the path
  float waitTime = 0.5f;                            // seconds between two runs
  float baseSpeed = 1;                              // glide speed factor

  // --- state ---
  std::vector<engine::Vec3> points;
  int pointCount = 0;
  float ticker = 0;
  STATE state = STATE::NONE, nextState = STATE::NONE;
  engine::Vec3 startPos{0}, nextPos{0};
  int currentIndex = 0;
  float deltaTicker = 0, segmentTicker = 0, delta = 0, oldDelta = 0, speed = 1;
  engine::Color displayColor;
  float startScale = 1, nextScale = 1, startAlpha = 1, nextAlpha = 1;

  void TriggerTutorial() { SetState(STATE::SHOW); }
  void Resume() { SetState(STATE::SHOW); }
  void Dismiss() { SetState(STATE::HIDE); }
  // The hand's next local position after `dt` seconds of gliding;
  // `defaultPos` when it should stay (no points, or the run has ended).
  engine::Vec3 GetPosition(float dt, const engine::Vec3& defaultPos);
  void SetState(STATE s);

  void Awake() override;
  void Update() override;

 private:
  void BeginFade(float fromScale, float toScale, float fromAlpha, float toAlpha, STATE then);
  void ApplyFade(float p);
  void StartPlaying();
  bool MoveToNextDestination();
  engine::Transform* Hand() const;
};

// Ease-out quadratic, t not clamped.
float EaseOutQuad(float start, float end, float t);

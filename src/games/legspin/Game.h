#pragma once
// LegSpin: the player draws a leg shape; it becomes two opposite legs on a
// spinning hub that rolls the climber over the terrain to the finish. A new
// shape may be drawn at any moment and replaces the old one. Won when the
// hub enters the finish trigger; there is no lose rule.
//
// The drawing area's pointer events are bound in the scene to OnPointerDown,
// OnPointerEnter, OnPointerExit, OnPointerDrag and OnPointerUp. Only the
// first finger (or the mouse) draws.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "games/legspin/GameItem.h"
#include "play/HandTutorialPath.h"
#include "play/ProgressBarHorizontal.h"
#include "ui/UIView.h"

namespace LegSpinGame {

class Character;

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Base = ::BaseGame::Game<Game, GameItem>;

  static constexpr float MIN_ANGLE = 0.008726646f;     // 0.5° in radians: the least turn that adds a point
  static constexpr int MAX_POINTS = 200;               // a stroke closes itself past this many points
  static constexpr float GRAVITY = -15;                // gravity y while the level runs
  static constexpr float MIN_TWO_POINT_LENGTH = 0.5f;  // a two-point stroke shorter than this is ignored

  // --- scene settings ---
  engine::Ref<ProgressBarHorizontal> progressBar;
  engine::Ref<engine::LineRenderer> lineRenderer;  // stroke preview; its transform is the drawing frame
  engine::Ref<Character> character;
  engine::Ref<engine::Transform> winPoint;  // only x is used
  engine::Ref<HandTutorialPath> tutorial;   // may be absent

  // --- state ---
  std::vector<engine::Vec3> points;  // the stroke, in the drawing frame
  bool isTouchDown = false;
  engine::Vec3 lastPos{0};
  engine::Vec3 lastDirection{0};
  int pointCount = 0;
  engine::Ref<engine::Transform> dummyTransform;
  bool isGameStarted = false;
  engine::Vec3 saveGravity{0};
  float maxDistance = 0;
  float saveTimeScale = 0;  // positive while a stroke is in progress
  engine::Ref<UIView> hud;

  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;
  // The hub reached the finish: a win, once.
  void TriggerWin();

  void OnPointerDown(engine::BaseEventData* data);
  void OnPointerEnter(engine::BaseEventData* data);
  void OnPointerExit(engine::BaseEventData* data);
  void OnPointerDrag(engine::BaseEventData* data);
  void OnPointerUp(engine::BaseEventData* data);

 private:
  void AddPoint(const engine::Vec3& p, const engine::Vec3& direction);
  void BuildLegs();
  void RedrawPreview();
  void ClearPreview();
  float HubX() const;
};

}  // namespace LegSpinGame

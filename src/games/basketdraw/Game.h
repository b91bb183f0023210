#pragma once
// BasketDraw: the scene waits frozen (automatic 2D simulation off) with a
// "tap to play" hint; the first touch throws the ball, and from then on
// the player draws bouncy lines that steer it into the basket. The ball
// passes through everything while it rises from the throw and collides
// once it starts to fall. Won when it enters the basket (layer
// "EndPoint"), lost when it falls into a dead zone (layer "DeadZone").
//
// The drawing area's pointer events are bound in the scene to
// OnPointerDown, OnPointerEnter, OnPointerExit, OnPointerDrag and
// OnPointerUp, and the pen marker's trigger to OnBrushHitColliderObject.
// Only the first finger (or the mouse) draws.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/particles/particle_system.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/event_data.h"
#include "games/basketdraw/GameItem.h"
#include "games/props/LineStroke.h"
#include "play/GeneralHUD.h"

namespace BasketDrawGame {

class BallItem;

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Base = ::BaseGame::Game<Game, GameItem>;
  enum class STATE : int32_t { PREPARE = 0, READY = 1, PLAYING = 2, RESULT = 3 };

  // --- scene settings ---
  engine::Ref<engine::LineRenderer> lineRenderer;  // the line being drawn, world space
  engine::Color brushColor{0, 0, 0, 1};
  std::shared_ptr<engine::Template> predefinedMeshObj;  // a finished line, layer "canvasBrush"
  engine::Ref<engine::ParticleSystem> pointerPSystem;   // the pen effect; its object is the pen marker
  std::shared_ptr<engine::PhysicsMaterial2D> bouncingMaterial;
  engine::Ref<engine::ParticleSystem> explodeFX;  // played where the ball enters the basket
  engine::Ref<BallItem> ball;                     // inactive until the throw
  engine::Vec2 StartForce{0, 0};                  // newtons over one physics step
  engine::Vec2 Gravity{0, -9.81f};                // global 2D gravity while the level runs

  // --- state ---
  LineStroke stroke;
  STATE state = STATE::PREPARE;
  engine::Vec2 saveGravity{0};
  engine::Ref<GeneralHUD> hud;

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;
  void SetState(STATE next);

  void OnPointerDown(engine::BaseEventData* data);
  void OnPointerEnter(engine::BaseEventData* data);
  void OnPointerExit(engine::BaseEventData* data);
  void OnPointerDrag(engine::BaseEventData* data);
  void OnPointerUp(engine::BaseEventData* data);
  // The pen touched terrain: the line ends there.
  void OnBrushHitColliderObject();
  // The ball entered the basket: the effect plays there, the ball hides, a win.
  void OnBallHitDestination();

 private:
  void OnHUDLoaded(UIView* view);
  void Throw();
  void EndLine();
  void PlayPen(bool on);
};

}  // namespace BasketDrawGame

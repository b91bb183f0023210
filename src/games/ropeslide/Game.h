#pragma once
// RopeSlide: the player pulls a rope from its fixed start to the end
// platform. The rope cannot pass through a rock: the handle stops at a
// rock's side, the rope wraps round the corners it is pulled past and lets
// go of them when pulled back. Released within MAX_SNAP_DISTANCE of the end
// point, the rope snaps there and is frozen; then, while a finger is on
// the screen, a monkey leaves every NEXT_TIMER seconds and every monkey on
// the rope slides on. Saws knock monkeys off. Won when every monkey has
// arrived or fallen and at least MaxTarget arrived; lost as soon as too
// few monkeys are left to make MaxTarget.
//
// The handle carries a pointer collider of radius MAX_TOUCH_DISTANCE whose
// events are bound in the scene to OnStartPointDown, OnPointerEnter, OnDrag
// and OnPointerUp; positions are taken from the screen point.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/event_data.h"
#include "games/ropeslide/GameItem.h"
#include "ui/UIView.h"

class GeneralHUD;

namespace RopeSlide {

class Monkey;
class Shape;

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Base = ::BaseGame::Game<Game, GameItem>;
  enum class STATE : int32_t { IDLE = 0, DRAG_ROPE = 1, GOING_DOWN = 2, WIN = 3, LOSE = 4 };

  static constexpr float MAX_DISTANCE = 0.5f;               // handle to end point: the rope shows its finish colour
  static constexpr float MAX_TOUCH_DISTANCE = 2.5f;         // a press farther from the handle is ignored
  static constexpr float MAX_SNAP_DISTANCE = 1.0f;          // a release this near the end point finishes the rope
  static constexpr float NEXT_TIMER = 0.25f;                // seconds between departures
  static constexpr engine::Vec3 MONKEY_OFFSET{0.5f, 0, 0};  // spacing of arrived monkeys

  // --- scene settings ---
  engine::Ref<engine::LineRenderer> lineRenderer;  // the rope, in world space
  engine::Ref<engine::Transform> startPoint;       // the handle; where it starts is the rope's fixed start
  engine::Ref<engine::Transform> endPoint;
  engine::Ref<engine::Transform> endPlatformPostion;  // where arrived monkeys line up
  engine::Vec2 gameGravity{0, -9.81f};
  int MaxTarget = 5;
  engine::Ref<engine::Animator> gorrillaAnimator;  // "happy" on every arrival
  engine::Color ropeFinishColor{0.3f, 0.76f, 0.54f, 1};
  engine::Color ropeInActionColor{1, 1, 1, 1};

  // --- state ---
  std::vector<engine::Ref<Shape>> shapes;    // the rocks, in scene order
  std::vector<engine::Ref<Monkey>> monkeys;  // in scene order
  std::vector<engine::Vec3> positions;       // the rope: fixed start, wrapped corners, handle
  STATE state = STATE::DRAG_ROPE;
  engine::Ref<UIView> hud;  // the general HUD, when that is the view handed over
  int targetCount = 0;
  int monkeysGetHit = 0;
  int currentMonkey = 0;
  float ticker = 0;
  bool canMove = false;
  engine::Vec2 saveGravity{0};

  void Awake() override;
  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;
  void OnHUDLoaded(UIView* view);

  void OnStartPointDown(engine::BaseEventData* data);
  void OnPointerEnter(engine::BaseEventData* data);
  void OnDrag(engine::BaseEventData* data);
  void OnPointerUp(engine::BaseEventData* data);

  // Rope editing at a world point, as the pointer handlers do it (z is dropped).
  void PressAt(engine::Vec3 position);
  void DragTo(engine::Vec3 position);
  void Release();

  void CheckContactShapes();
  void CheckRemovePosition();
  void UpdateLines();

  void OnMonkeyReachEndPlatform(Monkey& monkey);
  void OnMonkeyHitObstacle(Monkey& monkey);

 private:
  GeneralHUD* hudView() const;
  void MoveHandle(const engine::Vec3& position);
  void SendNextMonkey();
  void SetRopeColor(const engine::Color& color);
};

}  // namespace RopeSlide

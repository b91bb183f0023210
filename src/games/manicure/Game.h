#pragma once
// Manicure: a hand with several 3D nails. After the first touch the camera
// flies to the first nail. Each nail is first trimmed (the cutter follows
// the finger; every loose part it touches drops away), then painted layer
// by layer (the pen follows the finger; a ray from the camera through the
// pen's point onto the nail's mesh collider gives the texture coordinate
// the canvas paints at). A layer is done on the first release after the
// tool has been dragged more than 0.16 from the touch area's origin; it is
// then shown as a clean fill of its mask. After the last layer the camera
// flies back to the overview and on to the next nail; when none is left it
// returns to the overview and the level is won. There is no lose rule. The
// space key skips the rest of the trimming or of the current layer.
//
// The nails' touch areas bind their pointer events in the scene to
// OnPointerDown, OnPointerDrag, OnPointerUp, OnPointerEnter and
// OnPointerExit; only the first finger or the mouse plays.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/ui/event_data.h"
#include "games/manicure/GameItem.h"
#include "ui/UIView.h"

namespace ManicureGame {

class DrawCanvas;
class NailItem;
class NailPainter;
class NailPartsHandler;

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Framework = ::BaseGame::Game<Game, GameItem>;

  enum class STATE : int32_t {
    IDLE = 0,
    ZOOM_IN = 1,
    ZOOM_OUT = 2,
    SWITCH_LAYER = 3,
    REMOVE_MASK = 4,
    DRAWING = 5,
    CUTTING_NAILS = 6,
    FINISH_ALL = 7,
    WIN = 8,
  };

  static constexpr float MAX_RAY_CAST_DISTANCE = 50;
  static constexpr float PEN_SKEW_ANGLE = 20;     // degrees
  static constexpr float PEN_ROTATE_RATE = 10;    // per second, of the remaining turn
  static constexpr float CUTTER_SKEW_ANGLE = 90;  // degrees
  static constexpr int MAX_BRUSH_UP_COUNT = 1;
  static constexpr float MAX_DISTANCE = 0.16f;  // touch-area units a layer's drag must reach

  // --- scene settings ---
  std::vector<engine::Ref<NailItem>> nails;              // in visiting order
  std::vector<engine::Ref<NailPartsHandler>> nailParts;  // the trimming set of each nail
  engine::Ref<DrawCanvas> canvasRenderer;
  engine::Ref<NailPainter> painter;
  engine::Ref<engine::Transform> nailCutter;                   // carries a trigger collider on the "Character" layer
  std::vector<engine::Ref<engine::Transform>> cameraPosition;  // 0 the overview, k + 1 nail k's close-up
  float zoomingTimer = 0.5f;                                   // seconds of a camera flight

  // --- state ---
  engine::Ref<NailPartsHandler> currentNailParts;
  int colliderLayer = -1;
  engine::Vec3 targetPosition{0}, targetNormal{0};
  engine::Vec2 targetTexcoord{0};  // (0, 0): none yet in this layer
  engine::Ref<engine::Transform> touchZone;
  engine::Ref<engine::Camera> mainCamera;
  float ticker = 0;
  engine::Vec3 currentPos{0}, nextPos{0};
  engine::Quat curQuaternion{1, 0, 0, 0}, nextQuaternion{1, 0, 0, 0};
  engine::Vec3 drawPosition{0};   // the tool, in the touch area's local space
  engine::Vec3 touchPosition{0};  // the finger, in the touch area's local space
  engine::Vec3 drawOffset{0};
  STATE state = STATE::IDLE;
  int fingerIndex = -1;
  bool isDragging = false;
  engine::Quat nextPainterRotation{1, 0, 0, 0};
  int layerIndex = -1;
  int countTouchUpCount = 0;
  float maxDistance = 0;
  engine::Ref<UIView> hud;

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;
  void SetState(STATE newState);

  void OnPointerDown(engine::BaseEventData* data);
  void OnPointerDrag(engine::BaseEventData* data);
  void OnPointerUp(engine::BaseEventData* data);
  void OnPointerEnter(engine::BaseEventData* data);
  void OnPointerExit(engine::BaseEventData* data);

  // Places the tools where the ray through the tool point meets the nail
  // and, unless `skipRender`, paints from the last texture coordinate.
  void UpdateTargetData(bool skipRender);

 private:
  void PushHud(bool isRefresh);
  // One step of the camera flight; true on the frame it ends.
  bool FlightStep(float dt);
  void FlyTo(const engine::Transform* spot);
  void EnterZoomIn();
  void EnterSwitchLayer();
  void TurnTools(float dt);
  void ShowTouchZone(bool shown);
  void ShowPen(bool shown);
  void ShowCutter(bool shown);
  bool PenShown() const;
  bool CutterShown() const;
  bool CurrentPartsPass();
  NailItem* CurrentNail() const;
  engine::Vec3 ToTouchZone(const engine::Vec3& world) const;
};

}  // namespace ManicureGame

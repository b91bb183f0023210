#pragma once
// DrawEscape: walkers drop in one after another and walk on their own; the
// player draws lines that become ground (bridges, ramps) to lead them to
// the exit. A line ends when the finger lifts or when the pen marker
// touches terrain. Won when every walker has arrived or been lost and at
// least MaxTarget have arrived; lost as soon as too few remain.
//
// The drawing area's pointer events are bound in the scene to
// OnPointerDown, OnPointerEnter, OnPointerExit, OnPointerDrag and
// OnPointerUp; the pen marker's trigger (a TriggerEvent2D on layer
// "Collider", on a kinematic body) to OnBrushHitColliderObject. Only the
// first finger (or the mouse) draws.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/event_data.h"
#include "games/drawescape/GameItem.h"
#include "games/props/LineStroke.h"
#include "play/GeneralHUD.h"

namespace DrawEscapseGame {

class Character;

class Game : public BaseGame::Game<Game, GameItem> {
 public:
  using Base = ::BaseGame::Game<Game, GameItem>;
  enum class STATE : int32_t { PREPARE = 0, PLAYING = 1, RESULT = 2 };

  static constexpr float PREPARE_TIME = 1.0f;               // seconds before the first walker
  static constexpr float SPAWN_MONKEY_TIMER = 0.5f;         // seconds between walkers
  static inline const engine::Vec3 MONKEY_OFFSET{1, 0, 0};  // spacing of arrived walkers

  // --- scene settings ---
  int MaxTarget = 5;
  engine::Ref<engine::Transform> charactersContainer;  // parent of the walkers, which start inactive
  engine::Ref<engine::Transform> endPlatformPostion;
  engine::Ref<engine::LineRenderer> lineRenderer;  // the line being drawn, world space
  engine::Color brushColor{0, 0, 0, 1};
  std::shared_ptr<engine::Template> predefinedMeshObj;  // a finished line, layer "canvasBrush"
  engine::Ref<engine::Transform> pointerObj;            // the pen marker

  // --- state ---
  std::vector<engine::Ref<Character>> characters;
  engine::Ref<GeneralHUD> hud;
  LineStroke stroke;
  float ticker = 0;
  STATE state = STATE::PREPARE;
  int characterIndex = 0;
  int monkeysGetHit = 0;
  int targetCount = 0;

  void BeginGame(bool isRefresh) override;
  void EndGame(bool isRefresh) override;
  void UpdateGame(float dt) override;

  void OnPointerDown(engine::BaseEventData* data);
  void OnPointerEnter(engine::BaseEventData* data);
  void OnPointerExit(engine::BaseEventData* data);
  void OnPointerDrag(engine::BaseEventData* data);
  void OnPointerUp(engine::BaseEventData* data);
  // The pen touched terrain: the line ends there; the finger must lift and press again.
  void OnBrushHitColliderObject();

  // Reports from the walkers.
  void OnMonkeyReachEndPlatform(Character& monkey);
  void OnMonkeyHitObstacle(Character& monkey);

 private:
  void OnHUDLoaded(UIView* view);
  void ReleaseWalkers(float dt);
  // Every walker has arrived or been lost: won with MaxTarget home, else lost.
  bool EndIfAllCounted();
  void EndLine();
  void GenerateMeshObject(const std::vector<engine::Vec3>& points);
};

}  // namespace DrawEscapseGame

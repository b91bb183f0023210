#pragma once
// Drawing for the levels whose game leaves it to the scene: the drawing
// area's pointer events are bound to this component's handlers, and each
// finished stroke becomes a line that stays in the level: a static edge
// (bouncy with a bouncy `material`) or, with `solid`, a dynamic body that
// falls, rolls and pushes. Only the first finger (or the mouse) draws, and
// only while `game` runs. The pen marker (a kinematic body with a trigger
// and a TriggerEvent2D on "Collider") is bound to OnBrushHitColliderObject.
//
//   {"type": "StrokeDrawer", "game": {"$ref": "Game"}, "lineRenderer": {"$ref": "Preview"},
//    "predefinedMeshObj": {"$asset": "DrawLines/Line"}, "pen": {"$ref": "Pen"},
//    "material": {"$asset": "Physics/Bouncy.json"},
//    "onLineFinished": [{"target": {"$ref": "Ball"}, "method": "Drop"}]}
#include <memory>

#include "engine/core/bound_event.h"
#include "engine/core/component.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/scene/resources.h"
#include "engine/ui/event_data.h"
#include "games/props/LineStroke.h"
#include "play/BaseGame.h"

class StrokeDrawer : public engine::Component {
 public:
  engine::Ref<BaseGame::BaseGame> game;
  engine::Ref<engine::LineRenderer> lineRenderer;  // the line being drawn, world space
  engine::Color brushColor{0, 0, 0, 1};
  std::shared_ptr<engine::Template> predefinedMeshObj;  // a finished line, layer "canvasBrush"
  engine::Ref<engine::Transform> pen;
  std::shared_ptr<engine::PhysicsMaterial2D> material;  // edges only
  bool solid = false;                                   // finished lines fall as bodies
  float solidRadius = 0.12f;                            // half their thickness, world units
  float solidMass = 1;                                  // kilograms
  engine::BoundEvent onLineFinished;                    // after each line is made

  LineStroke stroke;

  void Start() override;
  void OnPointerDown(engine::BaseEventData* data);
  void OnPointerEnter(engine::BaseEventData* data);
  void OnPointerExit(engine::BaseEventData* data);
  void OnPointerDrag(engine::BaseEventData* data);
  void OnPointerUp(engine::BaseEventData* data);
  // The pen touched terrain: the line ends there.
  void OnBrushHitColliderObject();

 private:
  bool Playing() const { return game && game->IsRunning(); }
  void EndLine();
};

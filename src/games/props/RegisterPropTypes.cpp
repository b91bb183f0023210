/*
 * Binds the names used in scene files to the component classes, their settable fields and their
 * callable methods. A name here is a contract with the scenes: renaming one breaks the files that
 * use it, even though the C++ still builds. State that the components work out for themselves is
 * left unregistered.
 */
#include "games/props/RegisterPropTypes.h"

#include "engine/core/type_registry.h"
#include "games/props/CameraCrop.h"
#include "games/props/CorrectEventCatcher.h"
#include "games/props/DeadZone.h"
#include "games/props/DropBody.h"
#include "games/props/MovingObject.h"
#include "games/props/ParticleSystemLifeCheck.h"
#include "games/props/Platform.h"
#include "games/props/StrokeDrawer.h"
#include "games/props/TriggerEvent2D.h"

void RegisterPropTypes() {
  // Only the four settings are exposed; the waypoints come from the object's children in Awake,
  // and the tickers are running state.
  engine::RegisterComponent<MovingObject>("MovingObject")
      .Field("speed", &MovingObject::speed)
      .Field("isLoop", &MovingObject::isLoop)
      .Field("isWaitAtTheEnd", &MovingObject::isWaitAtTheEnd)
      .Field("waitTime", &MovingObject::waitTime);
  engine::RegisterComponent<CameraCrop>("CameraCrop").Method("ResetCrop", &CameraCrop::ResetCrop);
  engine::RegisterComponent<CorrectEventCatcher>("CorrectEventCatcher")
      .Field("FinishAnimEvent", &CorrectEventCatcher::FinishAnimEvent)
      .Field("CameraControlEvent", &CorrectEventCatcher::CameraControlEvent)
      .Method("OnFinishAnimWin", &CorrectEventCatcher::OnFinishAnimWin)
      .Method("OnCameraControl", &CorrectEventCatcher::OnCameraControl);
  // Nothing to set: the particle system is found in Awake and the callback is assigned from code,
  // as FXPool does.
  engine::RegisterComponent<ParticleSystemLifeCheck>("ParticleSystemLifeCheck");
  engine::RegisterComponent<Platform>("Platform");
  engine::RegisterComponent<DeadZone>("DeadZone").Field("game", &DeadZone::game);
  // layerIndex is derived from the layer name in Awake, so scenes give the name and not the
  // number.
  engine::RegisterComponent<TriggerEvent2D>("TriggerEvent2D")
      .Field("layer", &TriggerEvent2D::layer)
      .Field("once", &TriggerEvent2D::once)
      .Field("onEnter", &TriggerEvent2D::onEnter);
  // Drop takes no arguments, so it can be the target of a bound event such as onLineFinished.
  engine::RegisterComponent<DropBody>("DropBody").Method("Drop", &DropBody::Drop);
  // The stroke itself is not a field, because Start fills it from lineRenderer, pen and
  // brushColor. The pointer handlers take event data, while OnBrushHitColliderObject takes nothing
  // and so suits a TriggerEvent2D's onEnter.
  engine::RegisterComponent<StrokeDrawer>("StrokeDrawer")
      .Field("game", &StrokeDrawer::game)
      .Field("lineRenderer", &StrokeDrawer::lineRenderer)
      .Field("brushColor", &StrokeDrawer::brushColor)
      .Field("predefinedMeshObj", &StrokeDrawer::predefinedMeshObj)
      .Field("pen", &StrokeDrawer::pen)
      .Field("material", &StrokeDrawer::material)
      .Field("solid", &StrokeDrawer::solid)
      .Field("solidRadius", &StrokeDrawer::solidRadius)
      .Field("solidMass", &StrokeDrawer::solidMass)
      .Field("onLineFinished", &StrokeDrawer::onLineFinished)
      .Method("OnPointerDown", &StrokeDrawer::OnPointerDown)
      .Method("OnPointerEnter", &StrokeDrawer::OnPointerEnter)
      .Method("OnPointerExit", &StrokeDrawer::OnPointerExit)
      .Method("OnPointerDrag", &StrokeDrawer::OnPointerDrag)
      .Method("OnPointerUp", &StrokeDrawer::OnPointerUp)
      .Method("OnBrushHitColliderObject", &StrokeDrawer::OnBrushHitColliderObject);
}

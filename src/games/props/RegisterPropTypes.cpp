#include "games/props/RegisterPropTypes.h"

#include "engine/core/type_registry.h"
#include "games/props/CameraCrop.h"
#include "games/props/CorrectEventCatcher.h"
#include "games/props/DeadZone.h"
#include "games/props/MovingObject.h"
#include "games/props/ParticleSystemLifeCheck.h"
#include "games/props/Platform.h"
#include "games/props/TargetUpdater.h"
#include "games/props/TriggerEvent2D.h"

void RegisterPropTypes() {
  engine::RegisterComponent<MovingObject>("MovingObject")
      .Field("speed", &MovingObject::speed)
      .Field("isLoop", &MovingObject::isLoop)
      .Field("isWaitAtTheEnd", &MovingObject::isWaitAtTheEnd)
      .Field("waitTime", &MovingObject::waitTime);
  engine::RegisterComponent<TargetUpdater>("TargetUpdater")
      .Field("content", &TargetUpdater::content)
      .Field("animator", &TargetUpdater::animator)
      .Field("maxTarget", &TargetUpdater::maxTarget);
  engine::RegisterComponent<CameraCrop>("CameraCrop").Method("ResetCrop", &CameraCrop::ResetCrop);
  engine::RegisterComponent<CorrectEventCatcher>("CorrectEventCatcher")
      .Field("FinishAnimEvent", &CorrectEventCatcher::FinishAnimEvent)
      .Field("CameraControlEvent", &CorrectEventCatcher::CameraControlEvent)
      .Method("OnFinishAnimWin", &CorrectEventCatcher::OnFinishAnimWin)
      .Method("OnCameraControl", &CorrectEventCatcher::OnCameraControl);
  engine::RegisterComponent<ParticleSystemLifeCheck>("ParticleSystemLifeCheck");
  engine::RegisterComponent<Platform>("Platform");
  engine::RegisterComponent<DeadZone>("DeadZone").Field("game", &DeadZone::game);
  engine::RegisterComponent<TriggerEvent2D>("TriggerEvent2D")
      .Field("layer", &TriggerEvent2D::layer)
      .Field("once", &TriggerEvent2D::once)
      .Field("onEnter", &TriggerEvent2D::onEnter);
}

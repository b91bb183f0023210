/*
 * Binds the names used in scene files to the component classes, with the fields a scene may set
 * and the methods events may call by name. Renaming a string here breaks scenes that use it.
 */
#include "play/RegisterPlayTypes.h"
#include "engine/core/type_registry.h"

#include "play/BaseGame.h"
#include "play/GeneralHUD.h"
#include "play/HandTutorialPath.h"
#include "play/ProgressBar.h"
#include "play/ProgressBarHorizontal.h"
#include "play/ResultIcon.h"
#include "play/TargetUpdater.h"

void RegisterPlayTypes() {
  BaseGame::RegisterBaseGameTypes();
  // The end event of the win and lose clips needs this binding; without it OnFinishPlaying would
  // not run and the general HUD's icon would stay visible.
  engine::RegisterComponent<ResultIcon>("ResultIcon").Method("FinishPlayAnimation", &ResultIcon::FinishPlayAnimation);
  engine::RegisterComponent<GeneralHUD>("GeneralHUD")
      .Base<UIView>()
      .Field("target", &GeneralHUD::target)
      .Field("resultIcon", &GeneralHUD::resultIcon)
      .Field("hintText", &GeneralHUD::hintText);
  // nextProgress is not loadable and starts at 0, so a positive currentProgress from the scene
  // stands until SetPercentage is called.
  engine::RegisterComponent<ProgressBar>("ProgressBar")
      .Field("maskFill", &ProgressBar::maskFill)
      .Field("currentProgress", &ProgressBar::currentProgress);
  engine::RegisterComponent<ProgressBarHorizontal>("ProgressBarHorizontal")
      .Field("maskMover", &ProgressBarHorizontal::maskMover)
      .Field("maxDistance", &ProgressBarHorizontal::maxDistance);
  // Only settings are bound; Awake rebuilds the path from pointsRoot.
  engine::RegisterComponent<HandTutorialPath>("HandTutorialPath")
      .Field("displayTransform", &HandTutorialPath::displayTransform)
      .Field("handDisplay", &HandTutorialPath::handDisplay)
      .Field("pointsRoot", &HandTutorialPath::pointsRoot)
      .Field("waitTime", &HandTutorialPath::waitTime)
      .Field("baseSpeed", &HandTutorialPath::baseSpeed)
      .Method("TriggerTutorial", &HandTutorialPath::TriggerTutorial)
      .Method("Dismiss", &HandTutorialPath::Dismiss);
  engine::RegisterComponent<TargetUpdater>("TargetUpdater")
      .Field("content", &TargetUpdater::content)
      .Field("animator", &TargetUpdater::animator)
      .Field("maxTarget", &TargetUpdater::maxTarget);
}

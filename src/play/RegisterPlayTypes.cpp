#include "engine/core/type_registry.h"
#include "play/RegisterPlayTypes.h"

#include "play/BaseGame.h"
#include "play/GameView.h"
#include "play/GeneralHUD.h"
#include "play/HandTutorialPath.h"
#include "play/ProgressBar.h"
#include "play/ProgressBarHorizontal.h"
#include "play/ResultIcon.h"
#include "play/ResultView.h"

void RegisterPlayTypes() {
  BaseGame::RegisterBaseGameTypes();
  engine::RegisterComponent<ResultIcon>("ResultIcon").Method("FinishPlayAnimation", &ResultIcon::FinishPlayAnimation);
  engine::RegisterComponent<GameView>("GameView")
      .Base<UIView>()
      .Field("levelTitle", &GameView::levelTitle)
      .Field("resultIcon", &GameView::resultIcon)
      .Field("dialogAnimator", &GameView::dialogAnimator)
      .Field("dialogContent", &GameView::dialogContent)
      .Field("ResetButton", &GameView::ResetButton)
      .Field("SkipButton", &GameView::SkipButton)
      .Method("RefreshLevel", &GameView::RefreshLevel)
      .Method("NextLevel", &GameView::NextLevel)
      .Method("OnTitleClicked", &GameView::OnTitleClicked);
  engine::RegisterComponent<ResultView>("ResultView")
      .Base<UIView>()
      .Field("endContent", &ResultView::endContent)
      .Field("congrateContent", &ResultView::congrateContent)
      .Field("endTextDialog", &ResultView::endTextDialog)
      .Field("nextButton", &ResultView::nextButton)
      .Field("crossPromoButton", &ResultView::crossPromoButton)
      .Method("OnNextClicked", &ResultView::OnNextClicked)
      .Method("OnSettingPressed", &ResultView::OnSettingPressed);
  engine::RegisterComponent<GeneralHUD>("GeneralHUD")
      .Base<UIView>()
      .Field("target", &GeneralHUD::target)
      .Field("resultIcon", &GeneralHUD::resultIcon)
      .Field("hintText", &GeneralHUD::hintText);
  engine::RegisterComponent<ProgressBar>("ProgressBar")
      .Field("maskFill", &ProgressBar::maskFill)
      .Field("currentProgress", &ProgressBar::currentProgress);
  engine::RegisterComponent<ProgressBarHorizontal>("ProgressBarHorizontal")
      .Field("maskMover", &ProgressBarHorizontal::maskMover)
      .Field("maxDistance", &ProgressBarHorizontal::maxDistance);
  engine::RegisterComponent<HandTutorialPath>("HandTutorialPath")
      .Field("displayTransform", &HandTutorialPath::displayTransform)
      .Field("handDisplay", &HandTutorialPath::handDisplay)
      .Field("pointsRoot", &HandTutorialPath::pointsRoot)
      .Field("waitTime", &HandTutorialPath::waitTime)
      .Field("baseSpeed", &HandTutorialPath::baseSpeed)
      .Method("TriggerTutorial", &HandTutorialPath::TriggerTutorial)
      .Method("Dismiss", &HandTutorialPath::Dismiss);
}

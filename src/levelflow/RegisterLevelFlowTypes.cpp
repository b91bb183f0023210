/*
 * Ties strings to the members of both views, so that scene files can fill fields and call button
 * methods by name. The strings are the contract with those files: a C++ member may be renamed
 * freely as long as its string stays the same.
 */
#include "levelflow/RegisterLevelFlowTypes.h"

#include "engine/core/type_registry.h"
#include "levelflow/GameView.h"
#include "levelflow/ResultView.h"

void RegisterLevelFlowTypes() {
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
  // Only template references and button handlers are listed; run-time state such as
  // shouldShowNextLevel and endContentID stays out of the scene data.
  engine::RegisterComponent<ResultView>("ResultView")
      .Base<UIView>()
      .Field("endContent", &ResultView::endContent)
      .Field("congrateContent", &ResultView::congrateContent)
      .Field("endTextDialog", &ResultView::endTextDialog)
      .Field("nextButton", &ResultView::nextButton)
      .Field("crossPromoButton", &ResultView::crossPromoButton)
      .Method("OnNextClicked", &ResultView::OnNextClicked)
      .Method("OnSettingPressed", &ResultView::OnSettingPressed);
}

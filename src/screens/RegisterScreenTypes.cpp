/*
 * Gives the type registry the name of each screen component and the members that template files
 * can set or bind by name. Each chain pairs a string with a member pointer. The strings are what
 * the template files refer to, so a member can be renamed in C++ as long as its string stays the
 * same.
 */
#include "screens/RegisterScreenTypes.h"

#include "engine/core/type_registry.h"
#include "screens/ATTPopupView.h"
#include "screens/CustomizeButton.h"
#include "screens/LanguagesView.h"
#include "screens/SettingView.h"
#include "screens/SplashScreen.h"
#include "screens/StorePrompt.h"

void RegisterScreenTypes() {
  // Fields only: no handler of this screen is bound by name.
  engine::RegisterComponent<SplashScreen>("SplashScreen")
      .Base<UIView>()
      .Field("logo", &SplashScreen::logo)
      .Field("background", &SplashScreen::background)
      .Field("sublogo", &SplashScreen::sublogo)
      .Field("fadingTime", &SplashScreen::fadingTime);
  // The four methods are press handlers to be bound by name. cheat_ and languageSubscription_ are
  // not listed, because OnLoaded prepares them at run time.
  engine::RegisterComponent<SettingView>("SettingView")
      .Base<UIView>()
      .Field("musicButton", &SettingView::musicButton)
      .Field("sfxButton", &SettingView::sfxButton)
      .Field("languageImage", &SettingView::languageImage)
      .Field("sprites", &SettingView::sprites)
      .Field("crossPromoButton", &SettingView::crossPromoButton)
      .Field("gameInfo", &SettingView::gameInfo)
      .Field("debugInfo", &SettingView::debugInfo)
      .Method("OnMusicPressed", &SettingView::OnMusicPressed)
      .Method("OnSoundPressed", &SettingView::OnSoundPressed)
      .Method("OnLanguagePressed", &SettingView::OnLanguagePressed)
      .Method("OnChatPressed", &SettingView::OnChatPressed);
  // Has no Base<UIView>, as it derives directly from engine::Component. enable and pressedAction
  // are left out because code sets them, as LanguagesView does for each entry.
  engine::RegisterComponent<CustomizeButton>("CustomizeButton")
      .Field("CustomButton", &CustomizeButton::CustomButton)
      .Field("ButtonIcon", &CustomizeButton::ButtonIcon)
      .Field("forceNativeSize", &CustomizeButton::forceNativeSize)
      .Field("statusIcon", &CustomizeButton::statusIcon)
      .Field("statusColor", &CustomizeButton::statusColor)
      .Method("OnButtonPressed", &CustomizeButton::OnButtonPressed);
  // OnLanguagePressed needs no entry here: the buttons reach it through the pressedAction that
  // OnLoaded gives them.
  engine::RegisterComponent<LanguagesView>("LanguagesView")
      .Base<UIView>()
      .Field("languageData", &LanguagesView::languageData)
      .Field("btnTemplate", &LanguagesView::btnTemplate)
      .Field("Content", &LanguagesView::Content)
      .Field("columns", &LanguagesView::columns)
      .Field("cellSize", &LanguagesView::cellSize)
      .Field("spacing", &LanguagesView::spacing);
  engine::RegisterComponent<RateView>("RateView").Base<UIView>().Method("OnRatePressed", &RateView::OnRatePressed);
  engine::RegisterComponent<UpdateView>("UpdateView")
      .Base<UIView>()
      .Field("gameInfo", &UpdateView::gameInfo)
      .Field("crossPromoButton", &UpdateView::crossPromoButton)
      .Method("OnUpdatePressed", &UpdateView::OnUpdatePressed);
  // isButtonPressed is run-time state, and the two hooks are static functions set from code, so
  // none of them is listed.
  engine::RegisterComponent<ATTPopupView>("ATTPopupView")
      .Base<UIView>()
      .Field("context_1", &ATTPopupView::context_1)
      .Field("productName", &ATTPopupView::productName)
      .Method("OnNextPressed", &ATTPopupView::OnNextPressed);
}

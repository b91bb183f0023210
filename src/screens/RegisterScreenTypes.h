#pragma once
// Registers the screens' component types for template files: "SplashScreen",
// "SettingView", "LanguagesView", "CustomizeButton", "RateView",
// "UpdateView", "ATTPopupView". Call once at start-up, after the view stack's
// types (RegisterViewStackTypes).
void RegisterScreenTypes();

#pragma once
// Text ids to the text of the chosen language, and the font, materials and
// font sizes of that language. A singleton component placed in the start-up
// scene; reach it through Localization::Instance() (nullptr when none).
//
// Strings come from "Localizations/{code}.txt" of the package (format in
// LanguageFile.h). Texts are returned in logical order, also for Arabic:
// the engine's text layout joins the letters and lays right-to-left runs out
// itself (and only logical text wraps into lines in the right order), so
// labels get the text as it is and IsRightToLeft() for their direction.
//
// After LoadLanguage's callback the caller broadcasts the change through
// EventListener::DispatchLanguageChanged; the text components refresh then.
#include <functional>
#include <memory>
#include <string>

#include "appcore/Singleton.h"
#include "engine/core/task.h"
#include "engine/text/font_package.h"
#include "localisation/LanguageData.h"
#include "localisation/LanguageFile.h"

class Localization : public Lumetta::Utilities::SingletonComponent<Localization> {
 public:
  static constexpr const char* TAG = "[Localization]";

  // --- scene settings ---
  std::shared_ptr<LanguageData> languageData;

  // Loads the stored language (settings key "LANGUAGE"), or on the first
  // start the device's language, even when it is already current.
  void Initialize();
  // Loads `language` unless it is current and `forceLoad` is false.
  // `callbackDone` runs once the strings are in place: at the end of a later
  // frame, or at once when nothing had to be loaded. A code that is not in
  // the language data loads (and stores) "EN" instead. Starting a load stops
  // one still running; its callback then never runs.
  void LoadLanguage(const std::string& language, bool forceLoad, std::function<void()> callbackDone);

  // The text of `id` in the current language; `id` itself when there is no
  // such id or no Localization.
  static std::string GetTextWithID(const std::string& id);

  // The current code ("" before the first load) and its entry (nullptr then).
  const std::string& CurrentLanguage() const { return curLanguage; }
  const LanguageInfo* CurrentLanguageInfo() const { return curLanguageInfo; }
  // True when the current language is written right to left (Arabic).
  bool IsRightToLeft() const { return curLanguage == "AR"; }

  // The code of the device's language (engine::Device().locale).
  static std::string GetSystemLanguage();

 private:
  // Closes the font package of the five package languages and clears the
  // current entry's font and materials.
  void CleanCurrentLanguage();
  engine::Task LoadingFontInfo(std::string language, std::function<void()> callbackDone);
  void OpenFontPackage(LanguageInfo& info);
  void FillTable(const std::string& language, const std::string& text);

  TextTable contents;
  std::string curLanguage;
  LanguageInfo* curLanguageInfo = nullptr;
  std::unique_ptr<engine::FontPackage> fontBundle;
  engine::TaskHandle loading;
};

/*
 * Switches the current language: LoadLanguage clears the outgoing fonts, settles the code and its
 * entry, and starts a task that opens the language's own font package, if it has one, and fills
 * the table GetTextWithID reads. The code and entry change before the task has read the strings,
 * so until then lookups still give the previous texts. languageData must be set before Initialize,
 * or nothing is loaded.
 */
#include "localisation/Localization.h"

#include <stdexcept>

#include "appcore/OfflineData.h"
#include "engine/platform/device.h"
#include "localisation/SystemLanguage.h"
#include "services/util/Logger.h"
#include "services/util/PackagedData.h"

using Lumetta::OfflineData;
using Lumetta::Utilities::Logger;

void Localization::Initialize() {
  const char* key = Lumetta::OfflineKeys::LANGUAGE;
  curLanguage = OfflineData::ContainsKey(key) ? OfflineData::GetString(key, "") : GetSystemLanguage();
  // curLanguage already holds this code, so without forceLoad the call would return at once with
  // nothing loaded.
  LoadLanguage(curLanguage, true, nullptr);
}

void Localization::LoadLanguage(const std::string& language, bool forceLoad, std::function<void()> callbackDone) {
  if (language == curLanguage && !forceLoad) {
    if (callbackDone) callbackDone();
    return;
  }
  if (!languageData) {
    Logger::Error("Localization has no languageData", TAG);
    return;
  }
  // The stop comes first because a running task writes the same font package, entry and table that
  // this load replaces. The cleaning goes by curLanguage, so it must run before the new code is
  // assigned.
  StopTask(loading);
  CleanCurrentLanguage();
  std::string code = language;
  LanguageInfo* info = nullptr;
  try {
    info = &languageData->GetLanguageInfo(code);
  } catch (const std::out_of_range& e) {
    Logger::Error(e.what(), TAG);
    code = "EN";
    info = languageData->FindLanguageInfo(code);
  }
  if (!info) {
    Logger::Error("the language data has no EN entry to fall back on", TAG);
    return;
  }
  curLanguage = code;
  curLanguageInfo = info;
  // Stores the code that is really loaded: if "XX" was asked for and has no entry, "EN" is stored.
  OfflineData::SetString(Lumetta::OfflineKeys::LANGUAGE, code);
  loading = StartTask(LoadingFontInfo(code, std::move(callbackDone)));
}

std::string Localization::GetTextWithID(const std::string& id) {
  const Localization* localization = Instance();
  if (!localization) return id;
  const auto found = localization->contents.find(id);
  return found == localization->contents.end() ? id : found->second;
}

std::string Localization::GetSystemLanguage() { return LanguageCodeForLocale(engine::Device().locale); }

void Localization::CleanCurrentLanguage() {
  // The other languages get their fonts once, when the data is read. Clearing those here would
  // leave them empty on a return to that language.
  if (!HasOwnFontPackage(curLanguage)) return;
  // Fonts already handed out keep their bytes: closing the package does
  // not unload them.
  fontBundle.reset();
  if (!curLanguageInfo) return;
  curLanguageInfo->RegularFont = engine::FontChain{};
  curLanguageInfo->RegularMaterial.reset();
  curLanguageInfo->OutlineMaterial.reset();
}

void Localization::OpenFontPackage(LanguageInfo& info) {
  const auto path = Lumetta::Utils::PackagedPath(info.bundlePath);
  fontBundle = path ? engine::FontPackage::Load(path->string()) : nullptr;
  if (!fontBundle) {
    Logger::Error("cannot open the font package " + info.bundlePath, "[AssetBundle]");
    return;
  }
  const LanguageInfo* english = languageData->FindLanguageInfo("EN");
  FillFontsFromPackage(info, *fontBundle, english ? english->RegularFont : engine::FontChain{});
}

void Localization::FillTable(const std::string& language, const std::string& text) {
  // With no text the old table is kept, so lookups go on giving the earlier strings.
  if (text.empty()) {
    Logger::Warning("Cannot find language " + language, TAG);
    return;
  }
  // ParseLanguageFile keeps ids that are already there, so without this the previous language's
  // texts would win.
  contents.clear();
  ParseLanguageFile(text, contents,
                    [](const std::string& id, const std::string& message) { Logger::Error(id + "-" + message, TAG); });
  Logger::Info("Init language done", TAG);
}

engine::Task Localization::LoadingFontInfo(std::string language, std::function<void()> callbackDone) {
  if (HasOwnFontPackage(language)) {
    OpenFontPackage(*curLanguageInfo);
    co_await engine::NextFrame();
  }
  std::string text;
  // text lives in the coroutine's frame, so the callback's reference stays valid while the task is
  // suspended here.
  co_await Lumetta::Utils::GetPackagedText("Localizations/" + language + ".txt",
                                           [&text](const std::string& read) { text = read; });
  FillTable(language, text);
  co_await engine::EndOfFrame();
  if (callbackDone) callbackDone();
}

#pragma once
// A run with a package folder of the test's own: its language files and
// language data are written by the test (or copied from the content), the
// font packages and pictures are the built ones. A fresh data folder, an engine, an
// EventListener and captured error lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/data_paths.h"
#include "engine/platform/device.h"
#include "engine/render/render_assets.h"
#include "engine/ui/ui_types.h"
#include "localisation/Localization.h"
#include "localisation/RegisterLocalisationTypes.h"
#include "services/util/Logger.h"
#include "tests/appcore_support/temp_data_dir.h"
#include "ui/EventListener.h"

namespace localisation_test {

namespace fs = std::filesystem;

inline const fs::path& ShippedContent() {
  static const fs::path content = fs::path(DG_SOURCE_DIR) / "content";
  return content;
}

// Language data naming the built font packages: EN, FR, DE and VI on the
// Latin package, JA, ZH and AR with their own, RU with a package that is not there.
inline const char* TEST_LANGUAGE_DATA = R"({"infos": [
  {"Name": "EN", "bundlePath": "Fonts/latin.fontpack", "fontPath": "NotoSans", "outlineMaterialPath": "NotoSans Outline"},
  {"Name": "FR", "bundlePath": "Fonts/latin.fontpack", "fontPath": "NotoSans", "outlineMaterialPath": "NotoSans Outline"},
  {"Name": "DE", "bundlePath": "Fonts/latin.fontpack", "fontPath": "NotoSans", "outlineMaterialPath": "NotoSans Outline"},
  {"Name": "VI", "bundlePath": "Fonts/latin.fontpack", "fontPath": "NotoSans", "outlineMaterialPath": "NotoSans Outline"},
  {"Name": "JA", "bundlePath": "Fonts/cjk.fontpack", "fontPath": "NotoSansCJK-JP", "outlineMaterialPath": "NotoSansCJK-JP Outline"},
  {"Name": "ZH", "bundlePath": "Fonts/cjk.fontpack", "fontPath": "NotoSansCJK-SC", "outlineMaterialPath": "NotoSansCJK-SC Outline"},
  {"Name": "AR", "bundlePath": "Fonts/arabic.fontpack", "fontPath": "NotoSansArabic", "outlineMaterialPath": "NotoSansArabic Outline"},
  {"Name": "RU", "bundlePath": "Fonts/missing.fontpack", "fontPath": "NotoSans", "outlineMaterialPath": "NotoSans Outline"}
]})";

class LocalisationTest : public ::testing::Test {
 protected:
  LocalisationTest() : previousPackage_(engine::PackageDataPath()) {
    static const bool registered = [] {
      engine::RegisterUITypes();
      engine::RegisterRenderAssetLoaders();
      RegisterLocalisationTypes();
      return true;
    }();
    (void)registered;
    package = dir.path() / "package";
    fs::create_directories(package / "Localizations");
    for (const char* built : {"Fonts", "Art"})
      fs::create_directory_symlink(fs::path(DG_BINARY_DIR) / "content" / built, package / built);
    engine::SetPackageDataPath(package);
    engine::Device().locale = "en-US";
    Lumetta::Utilities::Logger::SetEchoToConsole(false);
    logListener_ = Lumetta::Utilities::Logger::LineWritten().Add(
        [this](Lumetta::Utilities::LogChannel channel, const std::string& line, const engine::Object*) {
          if (channel == Lumetta::Utilities::LogChannel::Error) errors.push_back(line);
        });
    hub = engine::GameObject::Create("EventListener")->AddComponent<EventListener>();
  }
  ~LocalisationTest() override {
    Lumetta::Utilities::Logger::LineWritten().Remove(logListener_);
    Lumetta::Utilities::Logger::SetEchoToConsole(true);
    engine::SetPackageDataPath(previousPackage_);
    engine::Device().locale = "en-US";
  }

  void WriteLanguageFile(const std::string& code, const std::string& text) {
    std::ofstream(package / "Localizations" / (code + ".txt"), std::ios::binary) << text;
  }
  void UseShippedLanguageFiles() {
    for (const auto& entry : fs::directory_iterator(ShippedContent() / "Localizations"))
      fs::copy_file(entry.path(), package / "Localizations" / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
  }

  // A Localization with `languageData` read from `json` (the test data by
  // default), not yet loaded.
  Localization* MakeLocalization(const std::string& json = TEST_LANGUAGE_DATA) {
    std::ofstream(package / "Localizations" / "LanguageData.json") << json;
    Localization* made = engine::GameObject::Create("Localization")->AddComponent<Localization>();
    made->languageData = LoadLanguageData((package / "Localizations" / "LanguageData.json").string());
    return made;
  }

  // Loads a language and runs frames until its callback has run; false when
  // it never did.
  bool Load(Localization& localization, const std::string& code, bool forceLoad = true) {
    bool done = false;
    localization.LoadLanguage(code, forceLoad, [&done] { done = true; });
    for (int frame = 0; frame < 10 && !done; ++frame) engine.Frame();
    return done;
  }

  appcore_test::TempDataDir dir;
  fs::path package;
  engine::Engine engine;
  EventListener* hub = nullptr;
  std::vector<std::string> errors;

 private:
  fs::path previousPackage_;
  engine::Event<Lumetta::Utilities::LogChannel, const std::string&, const engine::Object*>::Id logListener_ = 0;
};

}  // namespace localisation_test

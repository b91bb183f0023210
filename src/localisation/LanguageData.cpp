/*
 * Reads the language list from JSON and gives the languages their fonts. LoadLanguageData checks
 * and reads the entries, then fills the fonts of the languages that share a package; those for
 * which HasOwnFontPackage is true stay without fonts until Localization calls FillFontsFromPackage
 * for them. The lookups hand out pointers and references into infos, so the vector must not grow
 * or shrink while one is held.
 */
#include "localisation/LanguageData.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/core/type_registry.h"
#include "services/util/Logger.h"
#include "services/util/PackagedData.h"

namespace {

constexpr const char* TAG = "[Localization]";

void LogError(const std::string& message) { Lumetta::Utilities::Logger::Error(message, TAG); }

// Fonts "set in the data": every language without a package of its own
// takes its font from its bundlePath when the data is read. A package that
// several languages name is opened once.
void FillSharedPackageFonts(LanguageData& data) {
  std::map<std::string, std::unique_ptr<engine::FontPackage>> opened;
  for (LanguageInfo& info : data.infos) {
    if (HasOwnFontPackage(info.Name) || info.bundlePath.empty()) continue;
    // This refers to the map's own slot, so the next language with the same bundlePath finds the
    // package stored below. After a failed open the slot stays null and that language tries again.
    auto& package = opened[info.bundlePath];
    if (!package) {
      const auto path = Lumetta::Utils::PackagedPath(info.bundlePath);
      if (path) package = engine::FontPackage::Load(path->string());
    }
    if (package) FillFontsFromPackage(info, *package, engine::FontChain{});
    else Lumetta::Utilities::Logger::Error("cannot open the font package " + info.bundlePath, "[AssetBundle]");
  }
}

}  // namespace

LanguageInfo* LanguageData::FindLanguageInfo(const std::string& language) {
  for (LanguageInfo& info : infos)
    if (info.Name == language) return &info;
  return nullptr;
}

LanguageInfo& LanguageData::GetLanguageInfo(const std::string& language) {
  if (LanguageInfo* info = FindLanguageInfo(language)) return *info;
  throw std::out_of_range("Language " + language + " has not supported yet");
}

bool HasOwnFontPackage(const std::string& language) {
  // Adding or removing a code changes when its fonts are filled (at language load or at data load)
  // and whether Localization clears them on a switch.
  return language == "JA" || language == "ZH" || language == "KO" || language == "RU" || language == "AR";
}

void FillFontsFromPackage(LanguageInfo& info, const engine::FontPackage& package, const engine::FontChain& fallback) {
  // Cleared first, so that a font or material missing from this package does not leave an earlier
  // one in place.
  info.RegularFont = engine::FontChain{};
  info.RegularMaterial.reset();
  info.OutlineMaterial.reset();
  if (auto font = package.FindFont(info.fontPath)) {
    info.RegularFont.Add(std::move(font));
    if (!fallback.IsEmpty()) info.RegularFont.Add(fallback.Fonts().front());
    info.RegularMaterial = engine::FontMaterial{info.fontPath, info.fontPath};
  }
  if (const engine::FontMaterial* outline = package.FindMaterial(info.outlineMaterialPath))
    info.OutlineMaterial = *outline;
}

std::shared_ptr<LanguageData> LoadLanguageData(const std::string& path) {
  std::ifstream file(path);
  const auto json = nlohmann::json::parse(file, nullptr, false);
  if (!file || json.is_discarded() || !json.is_object() || !json.contains("infos")) {
    LogError(path + ": not a language data file (a JSON object with \"infos\")");
    return nullptr;
  }
  auto data = std::make_shared<LanguageData>();
  engine::ReadContext context;
  context.file = path;
  context.fieldName = "infos";
  // json is const, and operator[] on a const object requires the key to exist, which the contains
  // check above ensures.
  engine::FieldIO<std::vector<LanguageInfo>>::Read(json["infos"], data->infos, context);
  for (const std::string& error : context.errors) LogError(error);
  if (!context.errors.empty()) return nullptr;
  FillSharedPackageFonts(*data);
  return data;
}

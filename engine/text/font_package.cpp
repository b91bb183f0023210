/*
 * Turns a package file into loaded fonts and a material table, all or nothing: ReadFontPackage
 * yields blobs and entries, the entries become fonts, and the materials are then checked against
 * those fonts. Load and the lookups lower names the same way, so stored keys and queries agree.
 */
#include "engine/text/font_package.h"

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// Shifts only A to Z, so 'F' (70) becomes 'f' (102) and the bytes of UTF-8 sequences pass
// unchanged.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return lower;
}

}  // namespace

std::unique_ptr<FontPackage> FontPackage::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    LogError("Font package " + path + " cannot be opened");
    return nullptr;
  }
  std::optional<FontPackageContents> contents = ReadFontPackage(file, path);
  if (!contents) return nullptr;
  std::unique_ptr<FontPackage> package(new FontPackage(path));
  for (const auto& entry : contents->fonts) {
    // Entries with the same blob index pass the same shared bytes, so the faces of a collection
    // need no second copy.
    auto font = Font::LoadMemory(contents->blobs[entry.blob], entry.face, path + ":" + entry.name, entry.language);
    if (!font) return nullptr;
    package->fonts_[Lower(entry.name)] = std::move(font);
  }
  // Needs the complete font map, hence the second loop.
  for (auto& material : contents->materials) {
    if (!package->fonts_.contains(Lower(material.font))) {
      LogError("Font package " + path + ": material " + material.name + " names font " + material.font +
               ", which the package does not hold");
      return nullptr;
    }
    package->materials_[Lower(material.name)] = std::move(material);
  }
  return package;
}

std::shared_ptr<Font> FontPackage::FindFont(std::string_view name) const {
  const auto found = fonts_.find(Lower(name));
  if (found != fonts_.end()) return found->second;
  LogError("Font package " + path_ + " has no font " + std::string(name));
  return nullptr;
}

const FontMaterial* FontPackage::FindMaterial(std::string_view name) const {
  const auto found = materials_.find(Lower(name));
  // Points into the map, so it is valid only while the package lives.
  if (found != materials_.end()) return &found->second;
  LogError("Font package " + path_ + " has no material " + std::string(name));
  return nullptr;
}

std::vector<std::string> FontPackage::FontNames() const {
  std::vector<std::string> names;
  for (const auto& [name, font] : fonts_) names.push_back(name);
  return names;
}

}  // namespace engine

#pragma once
// A font package: one file of the content (content/Fonts/*.fontpack) that
// holds the fonts and text materials of one or more languages, read into
// memory in one go. Names are looked up without regard to ASCII case.
// Fonts taken from a package stay valid after the package is closed.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/font_package_format.h"

namespace engine {

class FontPackage {
 public:
  // Reads the package file at `path` and loads all its fonts. nullptr, with
  // an error naming the file and what is wrong with it, on failure.
  static std::unique_ptr<FontPackage> Load(const std::string& path);

  const std::string& Path() const { return path_; }
  // The font called `name`; nullptr, with an error logged, when there is none.
  std::shared_ptr<Font> FindFont(std::string_view name) const;
  // The material called `name`; nullptr, with an error logged, when there is none.
  const FontMaterial* FindMaterial(std::string_view name) const;
  // The names of its fonts (lower case), in name order.
  std::vector<std::string> FontNames() const;

 private:
  explicit FontPackage(std::string path) : path_(std::move(path)) {}

  std::string path_;
  std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts_;  // by lower-case name
  std::map<std::string, FontMaterial, std::less<>> materials_;       // by lower-case name
};

}  // namespace engine

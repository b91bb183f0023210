#pragma once
// The fonts UI text labels use, by name. A label's `font` picks the first
// font of its chain; every other registered font follows as a fallback, in
// registration order, so any script shows with some font.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/font_chain.h"
#include "engine/text/font_package.h"

namespace engine {

class UiFonts {
 public:
  static UiFonts& Get();
  // Loads every "<dir>/*.fontpack" and registers its fonts by name; returns
  // how many fonts were registered.
  int LoadPackages(const std::string& dir);
  void Register(const std::string& name, std::shared_ptr<Font> font);
  // The chain for a label's font name (unknown or empty names start with
  // the first registered font). Empty when no font is registered.
  const FontChain& ChainFor(const std::string& name);
  bool empty() const { return order_.empty(); }
  void Clear();

 private:
  std::vector<std::pair<std::string, std::shared_ptr<Font>>> order_;
  std::map<std::string, FontChain> chains_;
  FontChain empty_;
};

}  // namespace engine
